/*
 * Tests the popup that shows granted rewards as icons in rows of up to three. The fixture loads a
 * scene that builds the popup from its template; tests then call the static Show, step a frame,
 * and read the rows back through Shown. The popup object is reused between calls, so replacing,
 * hiding and a scene without a popup are covered as well.
 */
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyInstaller.h"
#include "economy/currency/GameCurrency.h"
#include "economy/hearts/UnlimitedHeart.h"
#include "economy/rewards/CurrencyReward.h"
#include "economy/ui/RewardIconUI.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "economy/ui/ShowRewardPopup.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Features::Rewards::ShowRewards {
namespace {

using namespace Platform;
using Rewards_ = std::vector<std::shared_ptr<IRewardable>>;

// A scene holding the popup, built from its template.
class ShowRewardPopupTest : public Testing::EngineTest {
protected:
    ShowRewardPopupTest() {
        EconomyInstaller::Install(engine());
        coin = GameCurrency::CreatePersistenceCurrency<GameCurrency>("Coin", "coin", {}, {});
        // The builder runs when scene 0 is loaded, so the install and the coin come first; the
        // StepFrame after loading lets the popup come up before a test uses it.
        engine().Scenes().Register("Popup", 0, [](Engine& e) { e.Instantiate(RewardPopupTemplates::kPopup); });
        engine().Scenes().LoadScene(0);
        StepFrame();
    }

    std::shared_ptr<IRewardable> Coins(int n) { return std::make_shared<CurrencyReward>(coin, n); }

    // The shown rows: the icons' texts per row.
    std::vector<std::vector<std::string>> Shown() {
        std::vector<std::vector<std::string>> rows;
        auto* popup = ShowRewardPopup::Instance();
        // No popup and a popup without rows both give an empty list, so a test that expects no
        // rows must check Instance separately.
        if (!popup || !popup->content) return rows;
        for (auto* row : popup->content->transform().Children()) {
            // A replaced row can still be among the children while it waits to be destroyed, and
            // must not count as shown.
            if (row->gameObject().IsDestroying()) continue;
            // Added before the icons are looked at, so a row without icons would appear as an
            // empty list and fail the comparison.
            auto& texts = rows.emplace_back();
            for (auto* icon : row->Children())
                if (auto* ui = icon->gameObject().GetComponent<RewardIconUI>())
                    texts.push_back(ui->description ? ui->description->Text() : "?");
        }
        return rows;
    }

    std::shared_ptr<GameCurrency> coin;
};

TEST_F(ShowRewardPopupTest, LayoutTable) {
    auto heart = std::make_shared<Emberlane::UnlimitedHeart>();
    heart->durationInSeconds = 1800;
    struct Case {
        const char* name;
        Rewards_ rewards;
        std::vector<std::vector<std::string>> rows;
    };
    // Seven rewards fill rows of 3, 3 and 1. Null entries are dropped before the rows are filled,
    // so four entries with two nulls give one row of two. With nothing but nulls the popup still
    // opens, without rows.
    const std::vector<Case> cases = {
        {"seven",
         {Coins(1), Coins(2), Coins(3), Coins(4), Coins(5), Coins(6), Coins(7)},
         {{"", "x2", "x3"}, {"x4", "x5", "x6"}, {"x7"}}},
        {"empty entries skipped", {nullptr, Coins(10), nullptr, Coins(50)}, {{"x10", "x50"}}},
        {"only empty entries", {nullptr, nullptr}, {}},
        {"three kinds of text", {Coins(1), Coins(50), heart}, {{"", "x50", "30 mins"}}},
    };
    // The cases share one popup, so each later Show must also clear the rows of the case before
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowRewardPopup::Show(c.rewards);
        StepFrame();
        ASSERT_NE(ShowRewardPopup::Instance(), nullptr);
        EXPECT_TRUE(ShowRewardPopup::Instance()->gameObject().ActiveSelf());
        EXPECT_EQ(Shown(), c.rows);
    }
}

TEST_F(ShowRewardPopupTest, SecondShowReplacesTheFirst) {
    // Four rewards make two rows, so rows left over from this call would be noticed below.
    ShowRewardPopup::Show({Coins(2), Coins(3), Coins(4), Coins(5)});
    ShowRewardPopup::Show({Coins(9)});  // same frame: the old rows leave the layout at once
    auto* popup = ShowRewardPopup::Instance();
    int activeRows = 0;
    // Counted before the frame step: the old rows may still be children, but must already be
    // inactive. ActiveSelf adds 1 for an active row.
    for (auto* row : popup->content->transform().Children()) activeRows += row->gameObject().ActiveSelf();
    EXPECT_EQ(activeRows, 1);
    StepFrame();
    EXPECT_EQ(Shown(), (std::vector<std::vector<std::string>>{{"x9"}}));
    EXPECT_EQ(popup->content->transform().ChildCount(), 1);
}

TEST_F(ShowRewardPopupTest, HideClearsAndCloses) {
    ShowRewardPopup::Show({Coins(2)});
    StepFrame();
    auto* popup = ShowRewardPopup::Instance();
    popup->Hide();
    StepFrame();
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(popup->content->transform().ChildCount(), 0);
    // Hiding deactivates the popup without destroying it, so the pointer stays valid and a later
    // Show can find it.
    EXPECT_EQ(ShowRewardPopup::Instance(), popup) << "found while inactive";
}

TEST_F(ShowRewardPopupTest, NoPopupInTheSceneShowsNothing) {
    // Loading this scene takes the place of the one with the popup, so Instance becomes null.
    engine().Scenes().Register("Empty", 1, [](Engine& e) { e.CreateObject("Nothing"); });
    engine().Scenes().LoadScene(1);
    StepFrame();
    EXPECT_EQ(ShowRewardPopup::Instance(), nullptr);
    // Callers need not check for a popup first: the call returns without an error in the log.
    ShowRewardPopup::Show({Coins(2)});
    StepFrame();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace Zorvik::Features::Rewards::ShowRewards
