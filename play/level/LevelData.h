#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "play/level/GrillMachineData.h"

namespace Emberlane {

// One level: the board cells (entry i is column i mod Column, row i div
// Column), the time limit and whether the shipper comes. A null entry takes
// no cell once the level is copied for play; an empty cell is an entry of
// type None.
struct LevelData {
    std::vector<std::optional<GrillMachineData>> machineData{12};
    float timePlay = 300.0f;
    int Column = 3;
    bool isHaveShipper = false;

    // An independent copy for play: the null entries dropped, every other
    // entry kept in order with its sets.
    LevelData Clone() const;
    // The pieces to serve to win: the non-zero ids of every entry that
    // becomes a grill (null and None entries count nothing).
    int MealCount() const;
    // The board's rows: the entries that take a cell (all but the null
    // ones), Column of them a row, one a row when Column is below 1.
    int Rows() const;

    void Read(const Zorvik::Platform::AssetReader& in);
    nlohmann::ordered_json ToJson() const;

    bool operator==(const LevelData&) const = default;
};

}  // namespace Emberlane
