/*
 * Turns the star chest's record into JSON text and back. FromJson fills a local record and moves
 * it into the caller's after every check has passed, so a failed parse leaves `out` as it was. A
 * missing field is no error and keeps its default.
 */
#include "features/starchest/SerializableStarChestData.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Zorvik::Features::StarChest {

namespace {

// Reads through 64 bits so that a value such as 3000000000 can be compared with the limits of int
// before the cast. A number written as 3.0 is a float to the JSON library and is refused.
bool ReadInt(const nlohmann::ordered_json& j, int& out) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::string SerializableStarChestData::ToJson() const {
    // The ordered type keeps the keys in the order they are added here.
    nlohmann::ordered_json j;
    j["currentProgress"] = currentProgress;
    j["currentGoalAmount"] = currentGoalAmount;
    j["hasUnclaimedReward"] = false;
    j["currentRewardIndices"] = currentRewardIndices;
    return j.dump();
}

SerializableStarChestData::Parse SerializableStarChestData::FromJson(const std::string& text,
                                                                     SerializableStarChestData& out,
                                                                     std::string& why) {
    // The last argument turns exceptions off; text that cannot be parsed gives a discarded value
    // instead.
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        why = "not JSON";
        return Parse::NotRecord;
    }
    if (j.is_null()) return Parse::NoRecord;
    if (!j.is_object()) {
        why = "not an object";
        return Parse::NotRecord;
    }
    SerializableStarChestData d;
    // Each key is paired with the field of `d` it fills, so both numbers get the same check. A
    // null number is refused, unlike a null list below.
    for (auto [key, target] : {std::pair{"currentProgress", &d.currentProgress},
                               std::pair{"currentGoalAmount", &d.currentGoalAmount}}) {
        auto it = j.find(key);
        if (it != j.end() && !ReadInt(*it, *target)) {
            why = std::string("\"") + key + "\" is not a whole number";
            return Parse::NotRecord;
        }
    }
    if (auto it = j.find("currentRewardIndices"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) {
            why = "\"currentRewardIndices\" is not a list";
            return Parse::NotRecord;
        }
        // Negative or too large indices pass here, because the pool's size is not known to the
        // record; StarChestConfig::GetRewardsByIndices skips them later.
        for (const auto& v : *it) {
            int index = 0;
            if (!ReadInt(v, index)) {
                why = "\"currentRewardIndices\" holds a value that is not a whole number";
                return Parse::NotRecord;
            }
            d.currentRewardIndices.push_back(index);
        }
    }
    out = std::move(d);
    return Parse::Record;
}

}  // namespace Zorvik::Features::StarChest
