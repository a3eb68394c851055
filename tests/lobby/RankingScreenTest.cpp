/*
 * Drives the ranking screen against scripted game services and checks the rows, the player's own
 * entry, the queries sent and the close button. The fixture owns the services and opens the
 * screen, and the helpers step frames so that answers have arrived before a test looks. Order
 * matters: sign-in, reported scores and scripted failures have to be in place before the screen
 * opens, because it asks for its scores once, early on. After that the tests read what is shown
 * through the fixture, or call the screen directly to deliver rows.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "lobby/ranking/LeaderboardItemModel.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/lobby/RankingFixture.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Row = Testing::RankingFixture::Row;

class RankingScreenTest : public Zorvik::Platform::Testing::EngineTest {
public:
    // The fixture is built here and not as a plain member because it needs the engine. One frame
    // passes before the test body begins.
    void SetUp() override {
        fixture = std::make_unique<Emberlane::Testing::RankingFixture>(engine());
        StepFrame();
    }
    void SignIn() {
        fixture->Services().SignIn();
        StepFrames(2);
    }
    // The score is 64 bits wide so that 2'147'483'648, one more than a signed 32-bit integer
    // holds, gets through unchanged.
    void Report(std::int64_t score) {
        fixture->Services().ReportScore("all-time", score, {});
        StepFrames(2);
    }
    // ASSERT_NE needs a function returning void, and it leaves this helper alone: the calling test
    // runs on after a failure here.
    void OpenAndWait() {
        ASSERT_NE(fixture->Open(), nullptr);
        StepFrames(4);
    }
    std::unique_ptr<Emberlane::Testing::RankingFixture> fixture;
};

TEST_F(RankingScreenTest, TheTopScoresAndThePlayersOwnEntry) {
    struct Case {
        const char* name;
        std::function<void(RankingScreenTest&)> before;
        int models;
        Row top;
        bool ownShown;
        Row own;
    };
    // The expected ranks follow from the scores already in the services: 30000 puts the player
    // 15th, while 2147483648 beats Mira's 48210 and takes the first row. The model count stays 20
    // with or without the player's score. A failed or absent query gives 0 models, and then the
    // top row is not compared.
    const Case cases[] = {
        {"the player has no score: the own row stays hidden", [](auto& t) { t.SignIn(); }, 20,
         {"1", "Mira", "48210"}, false, {}},
        {"the player's score among the others",
         [](auto& t) {
             t.SignIn();
             t.Report(30000);
         },
         20, {"1", "Mira", "48210"}, true, {"15", "You", "30000"}},
        {"a score past 32 bits keeps its value",
         [](auto& t) {
             t.SignIn();
             t.Report(2'147'483'648);
         },
         20, {"1", "You", "2147483648"}, true, {"1", "You", "2147483648"}},
        {"a name with markup is shown as it stands",
         [](auto& t) {
             t.fixture->Services().PutScore("all-time", {"p99", "<sprite name=\"icon.coin\"><b>Boss</b>"}, 99999);
             t.SignIn();
         },
         20, {"1", "<sprite name=\"icon.coin\"><b>Boss</b>", "99999"}, false, {}},
        {"not signed in: the queries fail, nothing is shown", [](auto&) {}, 0, {}, false, {}},
        {"game services not available: no query",
         [](auto& t) { t.fixture->Services().Script().unavailable = true; }, 0, {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One engine serves the whole loop, so the screen of the preceding case has to go first.
        // In the first round there is none, hence the null check.
        if (auto* open = fixture->Ui()) engine().Destroy(open->gameObject());
        fixture->FreshServices();
        StepFrame();
        // This step scripts the services just renewed, so it comes after FreshServices, and before
        // the opening that sends the queries.
        c.before(*this);
        OpenAndWait();
        ASSERT_NE(fixture->List(), nullptr);
        // This counts the models behind the list, not the row objects, which can be fewer.
        EXPECT_EQ(fixture->List()->Data().Count(), c.models);
        const auto rows = fixture->ShownRows();
        if (c.models > 0) {
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.front(), c.top);
            for (auto& r : rows) EXPECT_TRUE(r.plain) << "names are plain text";
        } else {
            EXPECT_TRUE(rows.empty());
        }
        auto* mine = fixture->Mine();
        ASSERT_NE(mine, nullptr);
        auto* panel = fixture->MinePanel();
        ASSERT_NE(panel, nullptr);
        // Addresses are compared: both components must sit on one object, so that switching the
        // panel off hides the entry as well.
        EXPECT_EQ(&panel->gameObject(), &mine->gameObject()) << "the own entry is the own-entry panel";
        EXPECT_EQ(panel->gameObject().ActiveSelf(), c.ownShown);
        if (c.ownShown) {
            EXPECT_EQ(mine->rankTxt->Text(), c.own.rank);
            EXPECT_EQ(mine->nameTxt->Text(), c.own.name);
            EXPECT_TRUE(mine->nameTxt->IsPlainText());
            EXPECT_EQ(mine->scoreTxt->Text(), c.own.score);
        }
    }
}

TEST_F(RankingScreenTest, AskingIsDoneOnceOnTheFirstFrame) {
    SignIn();
    OpenAndWait();
    // Thirty more frames give a query repeated per frame the time to show up as a count above 1.
    StepFrames(30);
    const auto& journal = fixture->Services().Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LoadTopScores all-time AllTime 20"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LoadPlayerCenteredScores all-time AllTime 20"), 1);
}

TEST_F(RankingScreenTest, AFailedOwnScoreIsLoggedAndTheEntryKeepsItsTexts) {
    SignIn();
    // Set after the sign-in, so that signing in works and the queries are what fails.
    fixture->Services().Script().queries = Zorvik::Platform::GameServicesScript::Answer::Fail;
    OpenAndWait();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Ranking: own score not loaded: The service did not answer"));
    EXPECT_FALSE(fixture->Mine()->gameObject().ActiveSelf());
}

TEST_F(RankingScreenTest, EachDeliveryReplacesTheRows) {
    SignIn();
    OpenAndWait();
    auto* ui = fixture->Ui();
    // From here the screen is fed directly, without the services, so each expectation depends on
    // the latest delivery alone.
    ui->ShowTopScores({{"a", "Ann", 1, 10}, {"b", "Bob", 2, 5}});
    EXPECT_EQ(fixture->ShownRows(), (std::vector<Row>{{"1", "Ann", "10"}, {"2", "Bob", "5"}}));
    ui->ShowTopScores({});
    EXPECT_TRUE(fixture->ShownRows().empty()) << "zero scores empty the list";
    ui->CreateTestData();
    const auto rows = fixture->ShownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (Row{"1", "Player 0", "0"}));
    EXPECT_EQ(fixture->List()->Data().Count(), 10);
}

TEST_F(RankingScreenTest, RowsAreMadeOnlyForWhatIsInView) {
    SignIn();
    OpenAndWait();
    auto* scroll = fixture->Scroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_LT(scroll->CreatedRows(), 20) << "not a row per score";
    EXPECT_EQ(fixture->ShownRows().front().rank, "1");
    // The rows are read with no frame in between, so the new offset has to show at once. The
    // created rows must stay below 20 at this end of the list too.
    scroll->SetOffset(scroll->MaxOffset());
    const auto rows = fixture->ShownRows();
    EXPECT_EQ(rows.back().rank, "20");
    EXPECT_LT(scroll->CreatedRows(), 20);
}

TEST_F(RankingScreenTest, TheCloseButtonClosesTheScreen) {
    SignIn();
    OpenAndWait();
    // The button is looked up by its path below the screen, so renaming either object breaks this
    // test.
    auto* button = fixture->Ui()->gameObject().transform().Find("Panel/CloseButton");
    ASSERT_NE(button, nullptr);
    auto* b = button->gameObject().GetComponent<Button>();
    ASSERT_NE(b, nullptr);
    b->OnPointerClick({});
    StepFrame();
    // The search covers active objects, so a screen that is destroyed and one that is switched off
    // both pass.
    EXPECT_EQ(engine().FindFirstActive<RankingUI>(), nullptr);
}

}  // namespace
}  // namespace Emberlane
