#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/assets/AssetReader.h"

namespace Emberlane {

// Editor values of the daily reward panel (content/features/DailyRewardLook.json,
// catalog key "features.daily_reward_look"): the milestone images, one per
// advert reward position, as catalog sprite keys.
struct DailyRewardLook {
    std::vector<std::string> milestoneIcons{"icon.star", "icon.star", "icon.star"};

    void Read(const Zorvik::Platform::AssetReader& in);

    static constexpr const char* kCatalogKey = "features.daily_reward_look";
    // Read once per engine; the defaults above when the file cannot be read (logged).
    static const DailyRewardLook& Of(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
