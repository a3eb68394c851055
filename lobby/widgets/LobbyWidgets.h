#pragma once

#include "platform/EngineFwd.h"
#include "platform/object/Object.h"

namespace Zorvik::Platform {
class Transform;
}

namespace Emberlane {

// The lobby's small widgets on their own canvas under `parent`: the level
// label, the star chest button with its status and red dot, the daily
// reward button with its red dot, the rate button, the ranking button
// (it opens the ranking screen), and the star chest popup
// and daily reward panel those buttons open (made hidden). The buttons
// report their clicks to analytics; the daily reward's claims are reported
// too. Returns the widgets' root.
class LobbyWidgets {
public:
    static constexpr int kSortingOrder = 100;
    static constexpr const char* kStarChestEvent = "LobbyStarChest";
    static constexpr const char* kDailyRewardEvent = "LobbyDailyReward";
    static constexpr const char* kRateUsEvent = "LobbyRateUs";
    static constexpr const char* kRankingEvent = "LobbyRanking";

    static Zorvik::Platform::GameObject& Build(Zorvik::Platform::Engine& engine, Zorvik::Platform::Transform& parent);
};

}  // namespace Emberlane
