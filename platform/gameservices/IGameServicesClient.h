#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"

namespace Zorvik::Platform {

enum class LeaderboardTimeScope { Today, Week, AllTime };
enum class SignInStatus { NotSignedIn, SigningIn, SignedIn, SignedOut };

const char* SignInStatusName(SignInStatus status);

struct GameServicesError {
    std::string description;
};

struct GameServicesPlayer {
    std::string id;
    std::string displayName;
    // "id (display name)".
    std::string ToString() const;
};

// One score of a leaderboard. The display name comes from the service:
// show it as plain text.
struct LeaderboardScore {
    std::string playerId;
    std::string displayName;
    std::int64_t rank = 0;
    std::int64_t value = 0;
};

struct LeaderboardQuery {
    std::string leaderboardId;
    int pageSize = 20;
    LeaderboardTimeScope timeScope = LeaderboardTimeScope::AllTime;
};

// A page of scores. No list (a service that sent none) reads as empty; the
// local player's score is missing when the player has none on the board.
struct LeaderboardPage {
    std::optional<std::vector<LeaderboardScore>> scores;
    std::optional<LeaderboardScore> localPlayerScore;
};

struct LeaderboardInfo {
    std::string id;
    std::string title;
    std::string ToString() const;  // "id: title"
};

struct SignInStatusChange {
    SignInStatus status = SignInStatus::NotSignedIn;
    std::optional<GameServicesPlayer> localPlayer;
    std::optional<GameServicesError> error;
};

// The platform's game services: sign-in and leaderboards. Every answer comes
// on a later frame, on the main loop.
class IGameServicesClient {
public:
    template <class T>
    using Answer = std::function<void(std::optional<T> result, std::optional<GameServicesError> error)>;

    virtual ~IGameServicesClient() = default;

    virtual bool IsAvailable() const = 0;
    // Status changes follow on the stream below.
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual Observable<SignInStatusChange> OnSignInStatusChanged() = 0;

    virtual void LoadTopScores(const LeaderboardQuery& query, Answer<LeaderboardPage> done) = 0;
    virtual void LoadPlayerCenteredScores(const LeaderboardQuery& query, Answer<LeaderboardPage> done) = 0;
    virtual void LoadLeaderboards(Answer<std::vector<LeaderboardInfo>> done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score,
                             std::function<void(bool success, std::optional<GameServicesError> error)> done) = 0;
    // Opens the service's own leaderboard screen.
    virtual void ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope) = 0;
};

}  // namespace Zorvik::Platform
