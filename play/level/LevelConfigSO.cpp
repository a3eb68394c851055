/*
 * Keeps the level table: it is filled from a comma-separated sheet or an asset file, handed out as
 * play copies by index and written back as JSON. A sheet is parsed into a separate result first
 * and moved over the table only once it was accepted as a whole, so a refused import leaves the
 * earlier levels in use.
 */
#include "play/level/LevelConfigSO.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace Emberlane {

LevelData LevelConfigSO::CopyOfLevel(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < levelDatas.size())
        return levelDatas[static_cast<std::size_t>(index)].Clone();
    Zorvik::Platform::Log::Error("Level index " + std::to_string(index) + " is outside the level table of " +
                                 std::to_string(levelDatas.size()) + " levels; playing the first level");
    // With an empty table the null entries of a default record are dropped by Clone as well, so no
    // caller gets a null machine.
    return levelDatas.empty() ? LevelData().Clone() : levelDatas.front().Clone();
}

bool LevelConfigSO::LoadExcelData(std::string_view sheet, const BoardLimits& board) {
    LevelImportResult read = LevelSheetImport::Read(sheet, board);
    if (!read.ok) {
        Zorvik::Platform::Log::Error("Level sheet " + csvFile + (read.line > 0 ? " " : ": ") + read.Describe() +
                                     "; the level table is unchanged");
        return false;
    }
    levelDatas = std::move(read.levels);
    return true;
}

void LevelConfigSO::CheckIceFoodLevel() const {
    for (std::size_t i = 0; i < levelDatas.size(); ++i) {
        // Null entries are tested first, because the table itself, unlike a play copy, may hold
        // them.
        const bool iced = std::any_of(levelDatas[i].machineData.begin(), levelDatas[i].machineData.end(), [](auto& m) {
            return m && std::any_of(m->listSet.begin(), m->listSet.end(), [](const MealData& set) {
                       return std::any_of(set.meals.begin(), set.meals.end(), MealId::IsFrozen);
                   });
        });
        if (iced) Zorvik::Platform::Log::Info("Level Index " + std::to_string(i) + " has Ice food");
    }
}

nlohmann::ordered_json LevelConfigSO::ToJson() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelData& level : levelDatas) levels.push_back(level.ToJson());
    return {{"$type", "LevelConfigSO"},
            {"csvFile", csvFile},
            {"levelDatas", levels},
            {"LevelIndexShowTripleRewards", LevelIndexShowTripleRewards},
            {"GoToLobbyFromLevelIndex", GoToLobbyFromLevelIndex}};
}

void LevelConfigSO::Read(const Zorvik::Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("csvFile", csvFile);
    in.Read("levelDatas", levelDatas);
    in.Read("LevelIndexShowTripleRewards", LevelIndexShowTripleRewards);
    in.Read("GoToLobbyFromLevelIndex", GoToLobbyFromLevelIndex);
}

}  // namespace Emberlane
