#include "features/dailyreward/DailyRecordMerge.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/sdk/ZKit.h"
#include "features/dailyreward/SavedDailyRewardData.h"

namespace Zorvik::Features::Rewards::DailyReward {

using Saved = SavedDailyRewardData;

namespace {

using Platform::CloudRecord;

// The value under `key`, or `missing` when it is absent or of another type.
template <class T>
T ValueOr(const CloudRecord& record, const char* key, T missing) {
    const auto it = record.find(key);
    if (it == record.end()) return missing;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : missing;
}

// How far one copy's day has gone.
struct DayState {
    std::optional<double> reset;  // the last reset's moment
    std::optional<double> day;    // its UTC day
    std::int32_t lastAd = -1;
    std::int32_t watched = 0;
    bool taken = false;
};

DayState Read(const CloudRecord& record) {
    DayState s;
    s.reset = Saved::ParseDate(ValueOr<std::string>(record, Saved::kLastDate, ""));
    if (s.reset) s.day = Saved::DayOf(*s.reset);
    s.lastAd = std::max(-1, ValueOr<std::int32_t>(record, Saved::kLastAd, -1));
    s.watched = std::max(0, ValueOr<std::int32_t>(record, Saved::kWatchedAds, 0));
    s.taken = ValueOr<bool>(record, Saved::kFreeClaimed, false);
    return s;
}

// Whether `a` is the copy to take over `b` (no day comes before any day).
bool Ahead(const DayState& a, const DayState& b) {
    if (a.day != b.day) return a.day > b.day;
    if (a.lastAd != b.lastAd) return a.lastAd > b.lastAd;
    if (a.watched != b.watched) return a.watched > b.watched;
    if (a.taken != b.taken) return a.taken;
    return a.reset < b.reset;
}

}  // namespace

std::vector<std::string> DailyRecordMerge::Keys() {
    return {Saved::kLastDate, Saved::kFreeClaimed, Saved::kLastAd, Saved::kWatchedAds, Saved::kPackage,
            ZKit::Calendar::DAILY_TIME};
}

CloudRecord DailyRecordMerge::Merge(const CloudRecord& device, const CloudRecord& account) {
    const DayState mine = Read(device), theirs = Read(account);
    CloudRecord merged = Ahead(theirs, mine) ? account : device;
    // The day's gift, taken on either copy, stays taken.
    if (mine.day == theirs.day && (mine.taken || theirs.taken)) merged[Saved::kFreeClaimed] = true;
    return merged;
}

void DailyRecordMerge::Register(Platform::CloudKeyValueStore& store) { store.MergeAsOneRecord(Keys(), &Merge); }

}  // namespace Zorvik::Features::Rewards::DailyReward
