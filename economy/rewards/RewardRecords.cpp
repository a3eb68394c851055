/*
 * Writes and reads the small JSON objects that stand for a currency or item reward: one text that
 * names the thing and one int amount. Both FromJson functions share ReadRecord, which checks both
 * members before it fills its outputs, and each logs the reason when it fails. Further members in
 * the object are ignored.
 */
#include "economy/rewards/RewardRecords.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/JsonText.h"

namespace Zorvik::Features::Rewards {

namespace {

using Json = nlohmann::ordered_json;

// The object's text member and int member, or false with the reason.
bool ReadRecord(const std::string& text, const char* nameKey, std::string& name, int& amount, std::string& why) {
    Json j = Platform::JsonText::Parse<Json>(text);
    // The JSON library marks text it couldn't parse as discarded when it doesn't throw.
    if (j.is_discarded() || !j.is_object()) {
        why = "not a JSON object";
        return false;
    }
    auto n = j.find(nameKey);
    auto a = j.find("amount");
    if (n == j.end() || !n->is_string()) {
        why = std::string("\"") + nameKey + "\" is not a text";
        return false;
    }
    // The range is tested in the type the number is stored in, since a huge unsigned value read as
    // signed could turn negative and pass. So 3000000000 is refused, and so are 2.5 and a quoted
    // 5.
    const bool fits = a != j.end() && a->is_number_integer() &&
                      (a->is_number_unsigned() ? a->get<std::uint64_t>() <= INT32_MAX
                                               : a->get<std::int64_t>() >= INT32_MIN && a->get<std::int64_t>() <= INT32_MAX);
    if (!fits) {
        why = "\"amount\" is not an int";
        return false;
    }
    name = n->get<std::string>();
    // The check above leaves only values that fit an int, so the narrowing loses nothing.
    amount = static_cast<int>(a->get<std::int64_t>());
    return true;
}

}  // namespace

std::string CurrencyRewardData::ToJson() const {
    // An ordered_json keeps its members as listed here, so the name comes before the amount.
    return Json{{"currencyName", currencyName}, {"amount", amount}}.dump();
}

std::optional<CurrencyRewardData> CurrencyRewardData::FromJson(const std::string& text) {
    CurrencyRewardData d;
    std::string why;
    if (ReadRecord(text, "currencyName", d.currencyName, d.amount, why)) return d;
    Platform::Log::Error("Currency reward record is damaged (" + why + "): " + text);
    return std::nullopt;
}

std::string GameItemRewardData::ToJson() const {
    return Json{{"gameItemId", gameItemId}, {"amount", amount}}.dump();
}

std::optional<GameItemRewardData> GameItemRewardData::FromJson(const std::string& text) {
    GameItemRewardData d;
    std::string why;
    if (ReadRecord(text, "gameItemId", d.gameItemId, d.amount, why)) return d;
    Platform::Log::Error("Item reward record is damaged (" + why + "): " + text);
    return std::nullopt;
}

}  // namespace Zorvik::Features::Rewards
