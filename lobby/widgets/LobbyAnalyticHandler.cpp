/*
 * Turns the claims announced by the daily reward manager into analytics events, subscribing at
 * start and sending as each claim arrives. The two services have separate notes, so logging one as
 * missing does not silence the other.
 */
#include "lobby/widgets/LobbyAnalyticHandler.h"

#include <string>
#include <vector>

#include "features/dailyreward/DailyRewardManager.h"
#include "platform/base/TextFormat.h"
#include "services/analytics/Analytics.h"

namespace Emberlane {

namespace DR = Zorvik::Features::Rewards::DailyReward;

void LobbyAnalyticHandler::Start() {
    auto* manager = DR::DailyRewardManager::Instance();
    if (!manager) {
        missingDaily_.Note("LobbyAnalyticHandler", "daily reward");
        return;
    }
    manager->OnFreeRewardClaimed().Subscribe([this] { Send(kFreeEvent); }).AddTo(*this);
    manager->OnAdRewardClaimed()
        .Subscribe([this](const DR::AdRewardClaimedEvent& e) {
            // The event's index counts from zero: index 0 sends "DailyAdReward_1".
            Send(Zorvik::Platform::TextFormat::Format(kAdEventPattern, e.index + 1));
        })
        .AddTo(*this);
}

void LobbyAnalyticHandler::Send(const std::string& name) {
    // Looked up at each send, so analytics may appear after the subscriptions are made.
    if (auto* analytics = Analytics::Instance())
        analytics->NewDesignEvent(std::vector<std::string>{name});
    else
        missingAnalytics_.Note("LobbyAnalyticHandler", "analytics");
}

}  // namespace Emberlane
