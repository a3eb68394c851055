#pragma once

#include <string>
#include <vector>

#include "platform/cloud/CloudKeyValueStore.h"

namespace Zorvik::Features::Rewards::DailyReward {

// How two copies of the daily reward's saved day merge (the device's and the
// account's): its status keys, its package and the calendar's handled day
// ("daily_time") go together. The later day, by the date of its last reset,
// is taken whole; of one day, the copy further along the advert row (the
// last claimed advert, then the adverts watched), with the gift taken if
// either copy took it; of two copies as far along, the one reset first that
// day. So within a day no merge takes back a gift taken or an advert
// counted, whatever the stamps; a copy without a readable reset date has no
// day and gives way.
class DailyRecordMerge {
public:
    static std::vector<std::string> Keys();
    static Platform::CloudRecord Merge(const Platform::CloudRecord& device, const Platform::CloudRecord& account);
    // Has `store` merge the day's keys by Merge.
    static void Register(Platform::CloudKeyValueStore& store);
};

}  // namespace Zorvik::Features::Rewards::DailyReward
