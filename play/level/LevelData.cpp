/*
 * Turns level records into play copies, counts what they ask of the player, and moves them to and
 * from asset JSON. The stored form keeps null entries as place holders, while Clone drops them, so
 * an entry's index may differ between the two.
 */
#include "play/level/LevelData.h"

#include <algorithm>
#include <string>

namespace Emberlane {

LevelData LevelData::Clone() const {
    LevelData copy = *this;
    // Later entries move up: of A, null, B the copy keeps A, B, and B goes from cell 2 to cell 1.
    std::erase_if(copy.machineData, [](const auto& entry) { return !entry.has_value(); });
    return copy;
}

int LevelData::MealCount() const {
    int count = 0;
    for (const auto& entry : machineData) {
        if (!entry || entry->Type == GrillMachineType::None) continue;
        for (const MealData& set : entry->listSet)
            count += static_cast<int>(std::count_if(set.meals.begin(), set.meals.end(), [](int id) { return id != 0; }));
    }
    return count;
}

int LevelData::Rows() const {
    const int cells = static_cast<int>(
        std::count_if(machineData.begin(), machineData.end(), [](const auto& e) { return e.has_value(); }));
    const int column = Column > 0 ? Column : 1;
    // Rounds up, so a part-filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    return (cells + column - 1) / column;
}

void LevelData::Read(const Zorvik::Platform::AssetReader& in) {
    in.Read("timePlay", timePlay);
    in.Read("Column", Column);
    in.Read("isHaveShipper", isHaveShipper);
    const auto* cells = in.Find("machineData");
    // A missing or malformed list leaves the entries the record already has.
    if (!cells) return;
    if (!cells->is_array()) {
        in.Warn("machineData", "should be a list");
        return;
    }
    machineData.clear();
    // Machine records hold no references, so each is read on its own.
    const Zorvik::Platform::DataAssetRegistry noTypes;
    Zorvik::Platform::AssetReadState noRefs;
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const auto& cell = (*cells)[i];
        if (cell.is_null()) {
            // The null is stored, not skipped, so that the entries after it keep their index.
            machineData.emplace_back();
            continue;
        }
        if (!cell.is_object()) {
            in.Warn("machineData[" + std::to_string(i) + "]", "should be an object or null; taken as null");
            machineData.emplace_back();
            continue;
        }
        const Zorvik::Platform::AssetReader cellIn(cell, noTypes, noRefs, in.Key(), in.File(),
                                                   in.FieldPath("machineData[" + std::to_string(i) + "]"));
        // The outer emplace_back adds a null entry and the inner emplace puts a record in it for
        // the reader to fill.
        machineData.emplace_back().emplace().Read(cellIn);
    }
}

nlohmann::ordered_json LevelData::ToJson() const {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& entry : machineData) {
        if (!entry) {
            cells.push_back(nullptr);
            continue;
        }
        nlohmann::ordered_json sets = nlohmann::ordered_json::array();
        for (const MealData& set : entry->listSet) sets.push_back({{"meals", set.meals}});
        // The number stays as the written type when no name in the table matches.
        nlohmann::ordered_json type = static_cast<int>(entry->Type);
        for (const auto& [name, value] : kGrillMachineTypeNames)
            if (value == entry->Type) type = std::string(name);
        cells.push_back({{"Type", type}, {"LockMech", entry->LockMech}, {"listSet", sets}});
    }
    return {{"machineData", cells}, {"timePlay", timePlay}, {"Column", Column}, {"isHaveShipper", isHaveShipper}};
}

}  // namespace Emberlane
