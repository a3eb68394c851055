#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/EngineFwd.h"
#include "platform/gameservices/IGameServicesClient.h"
#include "platform/object/Component.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Features::GServices {

// The game's door to the platform's game services. While enabled it follows
// the platform's sign-in reports: a signed-in player is kept in the
// session, a sign-out clears it. The leaderboard operations are static and
// need no live manager; each logs what it got and hands it to its callback,
// or its error to `onError` when one is given.
class GameServicesManager : public Platform::Component {
public:
    static constexpr const char* kTemplate = "GameServicesManager";
    static constexpr int kPageSize = 20;

    using ErrorCallback = std::function<void(const Platform::GameServicesError&)>;
    using ScoresCallback = std::function<void(const std::vector<Platform::LeaderboardScore>&)>;
    using ScoreCallback = std::function<void(const Platform::LeaderboardScore&)>;
    using LeaderboardsCallback = std::function<void(const std::vector<Platform::LeaderboardInfo>&)>;

    // The first manager made, while it lives.
    static GameServicesManager* Instance();
    static bool IsAuthenticated(Platform::Engine& engine);

    // Starts the platform's sign-in unless signed in already or game services are not available.
    void Authenticate();

    static Platform::LeaderboardQuery GetLeaderboard(const std::string& leaderboardId,
                                                     Platform::LeaderboardTimeScope timeScope);
    // The top page; an answer without scores gives an empty list.
    static void LoadTopScores(Platform::Engine& engine, const std::string& leaderboardId,
                              Platform::LeaderboardTimeScope timeScope, ScoresCallback callback,
                              ErrorCallback onError = {});
    // The page around the local player; `callback` gets the player's own
    // score, and is not called when the board holds none.
    static void LoadPlayerCenteredScores(Platform::Engine& engine, const std::string& leaderboardId,
                                         Platform::LeaderboardTimeScope timeScope, ScoreCallback callback,
                                         ErrorCallback onError = {});
    static void LoadAllLeaderboards(Platform::Engine& engine, LeaderboardsCallback callback, ErrorCallback onError = {});
    static void ReportLeaderboardScore(Platform::Engine& engine, const std::string& leaderboardId, std::int64_t score,
                                       std::function<void()> successCallback, ErrorCallback onError = {});
    static void ShowNativeLeaderboard(Platform::Engine& engine, const std::string& leaderboardId);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStatusChanged(const Platform::SignInStatusChange& change);
    Platform::Subscription statusSubscription_;
};

}  // namespace Zorvik::Features::GServices
