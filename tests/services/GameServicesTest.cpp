#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gameservices/GameServicesPlatform.h"
#include "platform/gameservices/LeaderboardOverlay.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "services/gservices/GameServicesManager.h"
#include "services/gservices/GameServicesSession.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Features::GServices {
namespace {

using namespace Platform;
using Script = GameServicesScript;

class GameServicesTest : public Testing::EngineTest {
public:
    LocalGameServices& InstallServices(std::optional<std::filesystem::path> file = std::nullopt) {
        return engine().Service<GameServicesPlatform>().Install(std::make_unique<LocalGameServices>(engine(), file));
    }
    GameServicesManager& MakeManager() {
        return engine().CreateObject("GameServicesManager").AddComponent<GameServicesManager>();
    }
    bool Authenticated() { return GameServicesManager::IsAuthenticated(engine()); }
    // Counts journal entries that are exactly "SignIn", which shows how many sign-ins were really
    // started, whatever their outcome.
    int SignIns(const LocalGameServices& s) {
        return static_cast<int>(std::count(s.Journal().begin(), s.Journal().end(), "SignIn"));
    }
};

TEST_F(GameServicesTest, SignIn) {
    struct Case {
        const char* name;
        std::function<void(Script&)> script;
        double waitSeconds;
        bool signedIn;
        const char* logged;
        int signInsStarted;
    };
    // The slow rows sit on both sides of a 5 second delay: at 4.9 seconds the player is not signed
    // in yet, at 5.1 they are. A null in logged means that no log line is checked. When game
    // services are unavailable, no sign-in is started at all, so the count is 0 and not 1 as for a
    // failure.
    const Case cases[] = {
        {"success on the next frame", [](Script&) {}, 0.05, true, "Local player: local-player (You)", 1},
        {"failure", [](Script& s) { s.signIn = Script::Answer::Fail; }, 0.05, false,
         "Failed login with error : The sign-in was cancelled", 1},
        {"a slow answer is not there yet", [](Script& s) { s.delaySeconds = 5; }, 4.9, false, nullptr, 1},
        {"a slow answer once it comes", [](Script& s) { s.delaySeconds = 5; }, 5.1, true, "Auth status: SignedIn", 1},
        {"game services not available", [](Script& s) { s.unavailable = true; }, 0.5, false, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& services = InstallServices();
        c.script(services.Script());
        auto& manager = MakeManager();
        StepFrame();
        manager.Authenticate();
        StepSeconds(c.waitSeconds);
        EXPECT_EQ(Authenticated(), c.signedIn);
        if (c.logged) EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(SignIns(services), c.signInsStarted);
        // Destroying the manager is not enough to reset a case: the signed-in state belongs to the
        // session, a service of the engine, so it is cleared separately on the next line.
        engine().Destroy(manager.gameObject());
        engine().Service<GameServicesSession>().SignedOut();  // the next case starts signed out
        StepFrames(2);
        log.Clear();
    }
}

TEST_F(GameServicesTest, ASecondAuthenticateAfterSignInDoesNothing) {
    auto& services = InstallServices();
    auto& manager = MakeManager();
    StepFrame();
    manager.Authenticate();
    StepFrames(2);
    ASSERT_TRUE(Authenticated());
    manager.Authenticate();
    StepFrames(2);
    // Still one sign-in in the journal: the second call stopped before it reached the platform.
    EXPECT_EQ(SignIns(services), 1);
}

TEST_F(GameServicesTest, ASignOutByThePlatformLetsALaterAuthenticateSignInAgain) {
    auto& services = InstallServices();
    auto& manager = MakeManager();
    StepFrame();
    manager.Authenticate();
    StepFrames(2);
    ASSERT_TRUE(Authenticated());
    // The sign-out comes from the platform and not through the manager, so this checks that the
    // session follows a change it did not ask for.
    services.SignOutFromPlatform();
    StepFrames(2);
    EXPECT_FALSE(Authenticated());
    EXPECT_TRUE(log.Contains("Auth status: SignedOut"));
    manager.Authenticate();
    StepFrames(2);
    EXPECT_TRUE(Authenticated());
    // The sign-out has to lift the block on repeated sign-ins. If the session kept its old state,
    // the count would stay at 1.
    EXPECT_EQ(SignIns(services), 2);
}

// The board of the stand-in, signed in, with 30 other players.
class LeaderboardTest : public GameServicesTest {
public:
    // Signs the player in before each test. The log is cleared at the end so that sign-in lines do
    // not mix with the lines a test looks for.
    void SetUp() override {
        services = &InstallServices();
        auto& manager = MakeManager();
        StepFrame();
        manager.Authenticate();
        StepFrames(2);
        ASSERT_TRUE(Authenticated());
        log.Clear();
    }
    // This is a pointer because it is set in SetUp, after the fixture has been constructed, when a
    // reference could no longer be bound.
    LocalGameServices* services = nullptr;
};

TEST_F(LeaderboardTest, TopScores) {
    struct Case {
        const char* name;
        const char* board;
        bool fail;
        bool withErrorAction;
        int callbacks;
        std::size_t scores;
        int errorActions;
    };
    // The full page has 20 scores although the board has 30 other players, so the page size is the
    // limit. A board without scores is a success with an empty list, not an error. An error with
    // no error action reaches the log alone, and the score callback stays silent in both error
    // rows.
    const Case cases[] = {
        {"a full page", "all-time", false, false, 1, 20, 0},
        {"a board with no scores", "weekly", false, false, 1, 0, 0},
        {"an error with no error action", "all-time", true, false, 0, 0, 0},
        {"an error with an error action", "all-time", true, true, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services->Script().queries = c.fail ? Script::Answer::Fail : Script::Answer::Succeed;
        // The callbacks capture these locals by reference. The frames stepped below bring the
        // answer while the locals are still in scope.
        int callbacks = 0, errors = 0;
        std::vector<LeaderboardScore> got;
        // Left empty unless the case wants an error action. The manager must cope with an empty
        // function when a query fails.
        GameServicesManager::ErrorCallback onError;
        if (c.withErrorAction) onError = [&](const GameServicesError&) { ++errors; };
        GameServicesManager::LoadTopScores(
            engine(), c.board, LeaderboardTimeScope::AllTime,
            [&](const std::vector<LeaderboardScore>& s) {
                ++callbacks;
                got = s;
            },
            onError);
        EXPECT_EQ(callbacks, 0) << "the answer comes on a later frame";
        StepFrames(2);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(got.size(), c.scores);
        EXPECT_EQ(errors, c.errorActions);
        int playerLines = 0;
        // The manager logs one line starting with "Player " for each score it received. The prefix
        // test skips lines that have the word further along.
        for (auto& line : log.Lines()) playerLines += line.text.rfind("Player ", 0) == 0;
        EXPECT_EQ(playerLines, static_cast<int>(c.scores));
        EXPECT_EQ(log.Contains(LogLevel::Error, "Failed loading top scores with error : "), c.fail);
        log.Clear();
    }
    // The journal takes down the request even when the answer is a failure, as in the last row.
    // The 20 is the page size asked for.
    EXPECT_EQ(services->Journal().back(), "LoadTopScores all-time AllTime 20");
}

TEST_F(LeaderboardTest, TopScoresAreRankedHighestFirst) {
    std::vector<LeaderboardScore> got;
    GameServicesManager::LoadTopScores(engine(), "all-time", LeaderboardTimeScope::AllTime,
                                       [&](const std::vector<LeaderboardScore>& s) { got = s; });
    StepFrames(2);
    ASSERT_EQ(got.size(), 20u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Ranks start at 1 while the index starts at 0. Equal values are allowed between
        // neighbours, but a rise is not.
        EXPECT_EQ(got[i].rank, static_cast<std::int64_t>(i + 1));
        if (i) EXPECT_GE(got[i - 1].value, got[i].value);
    }
}

TEST_F(LeaderboardTest, PlayerCentredScores) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> reported;
        int callbacks;
        std::int64_t rank;
    };
    // The rows share one board, so their order matters: the row without a score must run before
    // anything is reported, and the last score must beat the one before it. A score of 30000 lands
    // at rank 15, behind fourteen of the others. The value 5000000000 is above 4294967295, the
    // largest unsigned 32-bit number, so a narrower type on the way would change it.
    const Case cases[] = {
        {"no score of the player: no callback, no error", std::nullopt, 0, 0},
        {"the player's score between others", 30000, 1, 15},
        {"a score past 32 bits", 5'000'000'000, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reported) {
            bool reported = false;
            GameServicesManager::ReportLeaderboardScore(engine(), "all-time", *c.reported,
                                                        [&] { reported = true; });
            StepFrames(2);
            // Without a finished report the query below would find no score, so the case stops
            // here rather than fail for a misleading reason.
            ASSERT_TRUE(reported);
        }
        int callbacks = 0, errors = 0;
        LeaderboardScore mine;
        GameServicesManager::LoadPlayerCenteredScores(
            engine(), "all-time", LeaderboardTimeScope::AllTime,
            [&](const LeaderboardScore& s) {
                ++callbacks;
                mine = s;
            },
            [&](const GameServicesError&) { ++errors; });
        StepFrames(2);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(errors, 0);
        // In the first row no score arrives and mine keeps its default values, so there is nothing
        // to compare.
        if (c.reported) {
            EXPECT_EQ(mine.rank, c.rank);
            EXPECT_EQ(mine.value, *c.reported);
            EXPECT_EQ(mine.displayName, "You");
        }
    }
}

TEST_F(LeaderboardTest, QueriesBeforeSignInReachTheErrorAction) {
    services->SignOutFromPlatform();
    StepFrames(2);
    std::string error;
    // The score callback fails the test if it runs at all. The error has to arrive through the
    // error action and also appear in the log.
    GameServicesManager::LoadPlayerCenteredScores(
        engine(), "all-time", LeaderboardTimeScope::AllTime, [](const LeaderboardScore&) { FAIL(); },
        [&](const GameServicesError& e) { error = e.description; });
    StepFrames(2);
    EXPECT_EQ(error, "The player is not signed in");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed loading player centered scores with error : "));
}

TEST_F(LeaderboardTest, LeaderboardsAndScoreReports) {
    std::vector<LeaderboardInfo> boards;
    GameServicesManager::LoadAllLeaderboards(engine(), [&](const std::vector<LeaderboardInfo>& b) { boards = b; });
    StepFrames(2);
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_TRUE(log.Contains("Total leaderboards fetched: 1"));
    EXPECT_TRUE(log.Contains("[0]: all-time: All time"));

    // A lower score than the best leaves the best.
    for (std::int64_t score : {900, 400}) GameServicesManager::ReportLeaderboardScore(engine(), "all-time", score, {});
    StepFrames(2);
    // The ranking is held in a local so that mine and both ends of the search belong to the same
    // vector.
    const auto ranked = services->Ranked("all-time");
    auto mine = std::find_if(ranked.begin(), ranked.end(), [](auto& s) { return s.playerId == "local-player"; });
    ASSERT_NE(mine, ranked.end());
    EXPECT_EQ(mine->value, 900);

    // The queries setting covers score reports too, so the next report fails although the player
    // is signed in.
    services->Script().queries = Script::Answer::Fail;
    int errors = 0;
    GameServicesManager::ReportLeaderboardScore(engine(), "all-time", 5, [] { FAIL(); },
                                                [&](const GameServicesError&) { ++errors; });
    StepFrames(2);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to report score with error : "));
}

TEST_F(LeaderboardTest, TheNativeScreenShowsTheBoardAndCloses) {
    GameServicesManager::ShowNativeLeaderboard(engine(), "all-time");
    // The screen is looked for after one frame, and Close gets a frame as well before the overlay
    // must be gone from the engine.
    StepFrame();
    auto* overlay = engine().FindFirstActive<LeaderboardOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(services->Journal().back(), "ShowLeaderboard all-time AllTime");
    overlay->Close();
    StepFrame();
    EXPECT_EQ(engine().FindFirstActive<LeaderboardOverlay>(), nullptr);
}

class GameServicesFileTest : public GameServicesTest {
public:
    Testing::TempContentFolder folder;
    std::filesystem::path File() { return folder.Path() / "game-services.json"; }
    // Returns -1 when the player has no score on the board, so a missing score cannot be taken for
    // a score of 0.
    std::int64_t MyBest(LocalGameServices& s) {
        for (auto& e : s.Ranked("all-time"))
            if (e.playerId == "local-player") return e.value;
        return -1;
    }
};

TEST_F(GameServicesFileTest, TheBoardIsKeptInTheDataFolder) {
    {
        auto services = std::make_unique<LocalGameServices>(engine(), File());
        EXPECT_TRUE(std::filesystem::exists(File())) << "the other players are written at once";
        services->SignIn();
        StepFrames(2);
        // The empty braces pass no callback. The frames that follow give the report time to be
        // applied and written.
        services->ReportScore("all-time", 7777, {});
        StepFrames(2);
    }
    LocalGameServices again(engine(), File());
    EXPECT_EQ(MyBest(again), 7777);
    EXPECT_EQ(again.Ranked("all-time").size(), 31u) << "thirty others and the player";
}

TEST_F(GameServicesFileTest, ADamagedBoardIsMovedAsideAndTheOthersComeBack) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The second and third rows are valid JSON but still count as damaged. The version must be a
    // number, so the text "1" is refused.
    const Case cases[] = {
        {"not JSON", "{\"version\":1,\"leaderboards\":"},
        {"no leaderboards", "{\"version\":1}"},
        {"a version that is no number", "{\"version\":\"1\",\"leaderboards\":{}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the new board and the damaged copy that the previous case left, since the files
        // are counted again below.
        for (auto& f : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(f.path());
        std::ofstream(File()) << c.text;
        LocalGameServices services(engine(), File());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
        // The board is rebuilt with the thirty other players. The local player is not among them,
        // as no score was reported.
        EXPECT_EQ(services.Ranked("all-time").size(), 30u);
        int files = 0;
        for ([[maybe_unused]] auto& f : std::filesystem::directory_iterator(folder.Path())) ++files;
        EXPECT_EQ(files, 2) << "the damaged copy beside the new board";
        log.Clear();
    }
}

TEST_F(GameServicesFileTest, DamagedScoresAreSkipped) {
    // The file itself is sound, so entries are judged singly. Mira has a name in text and a score
    // in numbers; the others fail on a numeric name, a score given as text, and an entry that is
    // not an object.
    std::ofstream(File()) << R"({"version":1,"leaderboards":{"all-time":[
        {"player":"p01","name":"Mira","score":100},
        {"player":"p02","name":7,"score":90},
        {"player":"p03","name":"Kenji","score":"80"},
        "nothing"]}})";
    LocalGameServices services(engine(), File());
    const auto ranked = services.Ranked("all-time");
    // One score remains, not thirty-one: a board that could be read is kept as it is and not
    // filled up with the other players.
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].displayName, "Mira");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skipped a damaged score"));
}

}  // namespace
}  // namespace Zorvik::Features::GServices
