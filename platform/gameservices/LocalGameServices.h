#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/EngineFwd.h"
#include "platform/gameservices/IGameServicesClient.h"
#include "platform/rx/Subject.h"

namespace Zorvik::Platform {

// What a test makes the stand-in do.
struct GameServicesScript {
    enum class Answer { Succeed, Fail, Never };
    bool unavailable = false;
    Answer signIn = Answer::Succeed;
    Answer queries = Answer::Succeed;  // leaderboard loads and score reports
    int delayFrames = 1;               // answers come this many frames later (at least 1)
    double delaySeconds = 0;           // and not before this much unscaled time
};

// The game-services stand-in. It signs in the local player "You" and keeps
// the "all-time" leaderboard, with scores of other players of its own so the
// board is never empty, in a JSON file in the player's data folder (memory
// only without one); a reported score counts when it beats the player's
// best. Ranks follow the scores, highest first. Leaderboard queries and
// reports need a signed-in player. ShowLeaderboard draws its own screen.
// Every call is written in Journal() ("SignIn", "LoadTopScores all-time
// AllTime 20", "ReportScore all-time 1200", ...).
//
// File shape: {"version":1,"leaderboards":{"all-time":[{"player":"p01","name":"Mira","score":48210},...]}}
class LocalGameServices final : public IGameServicesClient {
public:
    static constexpr const char* kAllTime = "all-time";

    LocalGameServices(Engine& engine, std::optional<std::filesystem::path> file);
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    GameServicesScript& Script() { return script_; }
    const std::vector<std::string>& Journal() const { return journal_; }
    const GameServicesPlayer& Player() const { return player_; }
    bool SignedIn() const { return signedIn_; }
    // Puts (or replaces) a player's score on a board, as the service holds it.
    void PutScore(const std::string& leaderboardId, const GameServicesPlayer& player, std::int64_t score);
    // The board, ranked.
    std::vector<LeaderboardScore> Ranked(const std::string& leaderboardId) const;
    // The player signed out outside the game (in the platform's settings).
    void SignOutFromPlatform();

    bool IsAvailable() const override { return !script_.unavailable; }
    void SignIn() override;
    void SignOut() override;
    Observable<SignInStatusChange> OnSignInStatusChanged() override { return statusChanged_.AsObservable(); }
    void LoadTopScores(const LeaderboardQuery& query, Answer<LeaderboardPage> done) override;
    void LoadPlayerCenteredScores(const LeaderboardQuery& query, Answer<LeaderboardPage> done) override;
    void LoadLeaderboards(Answer<std::vector<LeaderboardInfo>> done) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score,
                     std::function<void(bool success, std::optional<GameServicesError> error)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope) override;

    struct Entry {
        std::string playerId;
        std::string name;
        std::int64_t score = 0;
    };

private:
    void Later(std::function<void()> fn);
    // The failure the script asks for, or a missing sign-in; nothing when the query may go on.
    std::optional<GameServicesError> QueryRefusal() const;
    LeaderboardPage Page(const LeaderboardQuery& query, bool centred) const;
    void Load();
    void Save();
    void SetStatus(SignInStatus status, std::optional<GameServicesError> error);

    Engine& engine_;
    std::optional<std::filesystem::path> file_;
    std::map<std::string, std::vector<Entry>> boards_;
    GameServicesPlayer player_{"local-player", "You"};
    bool signedIn_ = false;
    bool signingIn_ = false;
    bool writable_ = true;
    GameServicesScript script_;
    std::vector<std::string> journal_;
    Subject<SignInStatusChange> statusChanged_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zorvik::Platform
