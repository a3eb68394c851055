/*
 * Connects the game to the platform's game services client along two separate paths. Sign-in is
 * event driven: Authenticate only starts it, and the outcome arrives in OnStatusChanged, which
 * writes the engine's GameServicesSession that IsAuthenticated reads. The leaderboard calls are
 * static and take the engine as an argument; they pass the client a closure that owns the caller's
 * callbacks, so they work without a manager instance. In those closures an error and a missing
 * result take the same failure route.
 */
#include "services/gservices/GameServicesManager.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gameservices/GameServicesPlatform.h"
#include "services/gservices/GameServicesSession.h"

namespace Zorvik::Features::GServices {

using namespace Platform;

namespace {

Handle<GameServicesManager>& Live() {
    static Handle<GameServicesManager> instance;
    return instance;
}

IGameServicesClient& Client(Engine& engine) { return engine.Service<GameServicesPlatform>().Client(); }

// Scores ranked 1 and 2 for players A and B give "[1:A, 2:B]"; an empty list gives "[]".
std::string ListText(const std::vector<LeaderboardScore>& scores) {
    std::string text = "[";
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (i) text += ", ";
        text += std::to_string(scores[i].rank) + ":" + scores[i].displayName;
    }
    return text + "]";
}

void LogScores(const std::vector<LeaderboardScore>& scores) {
    Log::Info("Scores loaded : " + ListText(scores));
    for (auto& s : scores)
        Log::Info("Player " + s.displayName + " Rank : " + std::to_string(s.rank) + " Score : " + std::to_string(s.value));
}

}  // namespace

GameServicesManager* GameServicesManager::Instance() { return Live().Get(); }

// Answers from the session, not from the client, so it reflects the last sign-in or sign-out that
// an enabled manager recorded.
bool GameServicesManager::IsAuthenticated(Engine& engine) {
    return engine.Service<GameServicesSession>().IsAuthenticated();
}

void GameServicesManager::Awake() {
    // A later manager leaves a live handle untouched and is not destroyed; it simply never becomes
    // Instance() while the first one lives.
    if (!Live()) Live() = Handle<GameServicesManager>(this);
}

void GameServicesManager::OnEnable() {
    // The handler captures a raw this, so the subscription must not outlast the component;
    // OnDisable ends it. Status changes reported while the manager is disabled do not reach the
    // session through it.
    statusSubscription_ = Client(engine()).OnSignInStatusChanged().Subscribe(
        [this](const SignInStatusChange& change) { OnStatusChanged(change); });
}

void GameServicesManager::OnDisable() { statusSubscription_.Dispose(); }

void GameServicesManager::Authenticate() {
    auto& client = Client(engine());
    // Nothing is reported back to the caller when the call is skipped. After SignIn, the result
    // comes through the status subscription, so the manager has to be enabled for the session to
    // be updated.
    if (IsAuthenticated(engine()) || !client.IsAvailable()) return;
    client.SignIn();
}

void GameServicesManager::OnStatusChanged(const SignInStatusChange& change) {
    // A failed change returns before the session is touched, so a player recorded earlier stays
    // recorded.
    if (change.error) {
        Log::Error("Failed login with error : " + change.error->description);
        return;
    }
    Log::Info("Received auth status change event");
    Log::Info(std::string("Auth status: ") + SignInStatusName(change.status));
    auto& session = engine().Service<GameServicesSession>();
    // Signing in needs both the status and a player, because the session counts as authenticated
    // exactly when it holds a player. Any other status, or SignedIn without a player, is logged
    // and changes nothing.
    if (change.status == SignInStatus::SignedIn && change.localPlayer) {
        Log::Info("Local player: " + change.localPlayer->ToString());
        session.SignedIn(*change.localPlayer);
    } else if (change.status == SignInStatus::SignedOut) {
        // The platform signed the player out: a later Authenticate signs in again.
        session.SignedOut();
    }
}

// Both score loaders build their query here, so kPageSize sets the page length for the top page
// and the player-centred page alike.
LeaderboardQuery GameServicesManager::GetLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope) {
    return {leaderboardId, kPageSize, timeScope};
}

void GameServicesManager::LoadTopScores(Engine& engine, const std::string& leaderboardId,
                                        LeaderboardTimeScope timeScope, ScoresCallback callback,
                                        ErrorCallback onError) {
    // The callbacks are moved into the closure because the answer may arrive after this function
    // has returned.
    Client(engine).LoadTopScores(
        GetLeaderboard(leaderboardId, timeScope),
        [callback = std::move(callback), onError = std::move(onError)](std::optional<LeaderboardPage> page,
                                                                       std::optional<GameServicesError> error) {
            // A missing page without an error is still a failure; value_or then supplies "no
            // answer", so onError receives a description either way.
            if (error || !page) {
                const GameServicesError e = error.value_or(GameServicesError{"no answer"});
                Log::Error("Failed loading top scores with error : " + e.description);
                if (onError) onError(e);
                return;
            }
            // A page without a score list is a success with no entries, so the callback still runs
            // and callers must accept an empty vector.
            const auto scores = page->scores.value_or(std::vector<LeaderboardScore>{});
            LogScores(scores);
            if (callback) callback(scores);
        });
}

void GameServicesManager::LoadPlayerCenteredScores(Engine& engine, const std::string& leaderboardId,
                                                   LeaderboardTimeScope timeScope, ScoreCallback callback,
                                                   ErrorCallback onError) {
    Client(engine).LoadPlayerCenteredScores(
        GetLeaderboard(leaderboardId, timeScope),
        [leaderboardId, callback = std::move(callback), onError = std::move(onError)](
            std::optional<LeaderboardPage> page, std::optional<GameServicesError> error) {
            if (error || !page) {
                const GameServicesError e = error.value_or(GameServicesError{"no answer"});
                Log::Error("Failed loading player centered scores with error : " + e.description);
                if (onError) onError(e);
                return;
            }
            LogScores(page->scores.value_or(std::vector<LeaderboardScore>{}));
            // Having no score is not an error: neither callback nor onError runs, so a caller must
            // not wait for one of them to learn that the request ended.
            if (!page->localPlayerScore) {
                Log::Info("No score of the local player on \"" + leaderboardId + "\"");
                return;
            }
            if (callback) callback(*page->localPlayerScore);
        });
}

void GameServicesManager::LoadAllLeaderboards(Engine& engine, LeaderboardsCallback callback, ErrorCallback onError) {
    Client(engine).LoadLeaderboards([callback = std::move(callback), onError = std::move(onError)](
                                        std::optional<std::vector<LeaderboardInfo>> list,
                                        std::optional<GameServicesError> error) {
        // An empty list is not a failure: it logs a total of 0 and reaches the callback as an
        // empty vector.
        if (error || !list) {
            const GameServicesError e = error.value_or(GameServicesError{"no answer"});
            Log::Error("Request to load leaderboards failed with error. Error: " + e.description);
            if (onError) onError(e);
            return;
        }
        Log::Info("Request to load leaderboards finished successfully.");
        Log::Info("Total leaderboards fetched: " + std::to_string(list->size()));
        Log::Info("Below are the available leaderboards:");
        for (std::size_t i = 0; i < list->size(); ++i)
            Log::Info("[" + std::to_string(i) + "]: " + (*list)[i].ToString());
        if (callback) callback(*list);
    });
}

void GameServicesManager::ReportLeaderboardScore(Engine& engine, const std::string& leaderboardId, std::int64_t score,
                                                 std::function<void()> successCallback, ErrorCallback onError) {
    Client(engine).ReportScore(
        leaderboardId, score,
        [successCallback = std::move(successCallback), onError = std::move(onError)](
            bool success, std::optional<GameServicesError> error) {
            // Success requires the flag to be true and no error to be present. A false flag
            // without an error is given the text "the report was refused".
            if (!success || error) {
                const GameServicesError e = error.value_or(GameServicesError{"the report was refused"});
                Log::Error("Failed to report score with error : " + e.description);
                if (onError) onError(e);
                return;
            }
            Log::Info("Score reported successfully");
            if (successCallback) successCallback();
        });
}

void GameServicesManager::ShowNativeLeaderboard(Engine& engine, const std::string& leaderboardId) {
    // The time scope is fixed to AllTime here, unlike in the loaders, where the caller chooses it.
    Client(engine).ShowLeaderboard(leaderboardId, LeaderboardTimeScope::AllTime);
}

}  // namespace Zorvik::Features::GServices
