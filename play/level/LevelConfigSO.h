#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "play/level/LevelData.h"
#include "play/level/LevelSheetImport.h"

namespace Emberlane {

// The level table: entry i is level number i + 1.
class LevelConfigSO : public Zorvik::Platform::DataAsset {
public:
    std::string csvFile;  // the sheet the table was imported from, relative to the content folder
    std::vector<LevelData> levelDatas;
    int LevelIndexShowTripleRewards = 4;
    int GoToLobbyFromLevelIndex = 4;

    // The play copy (Clone) of level `index`; an index outside the table is
    // logged as an error and gives the first level (a new record when the
    // table is empty).
    LevelData CopyOfLevel(int index) const;

    // Replaces the table whole with the one the sheet's text describes; a
    // line that breaks the format, or a level the game could not play on a
    // board of `board`, is logged with its number and changes nothing.
    bool LoadExcelData(std::string_view sheet, const BoardLimits& board);
    // Logs "Level Index {0} has Ice food" for each level holding a frozen id.
    void CheckIceFoodLevel() const;
    // The table as an asset file writes it.
    nlohmann::ordered_json ToJson() const;

protected:
    void Read(const Zorvik::Platform::AssetReader& in) override;
};

}  // namespace Emberlane
