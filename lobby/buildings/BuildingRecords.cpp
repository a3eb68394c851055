/*
 * Turns the building progress records into JSON text and back, checking stored values before they
 * reach the game. Both readers pass through Parse, which rejects text that is not a JSON object.
 * After that they differ: the manager's record is refused whole when a field has the wrong type,
 * while a building's record is repaired entry by entry as long as its list of bricks exists. The
 * key is used just to name the record in log messages.
 */
#include "lobby/buildings/BuildingRecords.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace Emberlane {

namespace {

std::optional<nlohmann::json> Parse(const std::string& key, const std::string& text) {
    // The false argument makes the parser return a discarded value instead of throwing. Valid JSON
    // such as [1] is refused too, because the readers look fields up by name.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Zorvik::Platform::Log::Error("The stored \"" + key + "\" is not a record and is read as missing: " + text);
        return std::nullopt;
    }
    return json;
}

void Damaged(const std::string& key, const std::string& why) {
    Zorvik::Platform::Log::Error("The stored \"" + key + "\" is damaged (" + why + ") and is read as missing");
}

}  // namespace

std::string BuildingManagerSaveData::ToJson() const {
    nlohmann::ordered_json j;
    j["currentBuildingIndex"] = currentBuildingIndex;
    j["isLastBuildingCompleted"] = isLastBuildingCompleted;
    return j.dump();
}

std::optional<BuildingManagerSaveData> BuildingManagerSaveData::FromJson(const std::string& key,
                                                                         const std::string& text) {
    auto json = Parse(key, text);
    if (!json) return std::nullopt;
    BuildingManagerSaveData data;
    // An absent field keeps its default and is not damage; a present field of the wrong kind
    // rejects the record.
    if (auto i = json->find("currentBuildingIndex"); i != json->end()) {
        // The range is tested before get<int>, which would otherwise narrow the value: 3000000000
        // is refused, not wrapped. Negative values pass here, and BuildingManager::Initialize
        // raises them to 0.
        if (!i->is_number_integer() || *i < INT32_MIN || *i > INT32_MAX) {
            Damaged(key, "the index is not a whole number");
            return std::nullopt;
        }
        data.currentBuildingIndex = i->get<int>();
    }
    if (auto f = json->find("isLastBuildingCompleted"); f != json->end()) {
        if (!f->is_boolean()) {
            Damaged(key, "the flag is not true or false");
            return std::nullopt;
        }
        data.isLastBuildingCompleted = f->get<bool>();
    }
    return data;
}

std::string BuildingSaveData::ToJson() const {
    nlohmann::ordered_json j;
    j["buildingPartCurrentBricks"] = buildingPartCurrentBricks;
    // Parts holding 5 and 20 bricks, the second one due, give
    // {"buildingPartCurrentBricks":[5,20],"buildingPartsToComplete":[1]}.
    if (!buildingPartsToComplete.empty()) j["buildingPartsToComplete"] = buildingPartsToComplete;
    return j.dump();
}

std::optional<BuildingSaveData> BuildingSaveData::FromJson(const std::string& key, const std::string& text) {
    auto json = Parse(key, text);
    if (!json) return std::nullopt;
    auto list = json->find("buildingPartCurrentBricks");
    if (list == json->end() || !list->is_array()) {
        Damaged(key, "no list of bricks");
        return std::nullopt;
    }
    BuildingSaveData data;
    for (const auto& v : *list) {
        if (!v.is_number_integer() || v < 0 || v > INT32_MAX) {
            Zorvik::Platform::Log::Warning("The stored \"" + key + "\" holds a damaged count (" + v.dump() +
                                           ") at " + std::to_string(data.buildingPartCurrentBricks.size()) +
                                           "; it is read as 0");
            // Position identifies the part, so a damaged count is replaced and not skipped:
            // [5,"x",7] reads as [5,0,7], and the third part keeps its 7.
            data.buildingPartCurrentBricks.push_back(0);
            continue;
        }
        data.buildingPartCurrentBricks.push_back(v.get<int>());
    }
    auto due = json->find("buildingPartsToComplete");
    if (due == json->end()) return data;
    if (!due->is_array()) {
        Zorvik::Platform::Log::Warning("The stored \"" + key + "\" holds parts to complete that are not a list (" +
                                       due->dump() + "); they are left out");
        return data;
    }
    // Due indices are checked against the counts just read: with two counts, 0 and 1 are kept and
    // 2 is left out. Repeated indices are not merged.
    const int parts = static_cast<int>(data.buildingPartCurrentBricks.size());
    for (const auto& v : *due) {
        if (v.is_number_integer() && v >= 0 && v < parts)
            data.buildingPartsToComplete.push_back(v.get<int>());
        else
            Zorvik::Platform::Log::Warning("The stored \"" + key + "\" names a part to complete that it has not (" +
                                           v.dump() + "); it is left out");
    }
    return data;
}

}  // namespace Emberlane
