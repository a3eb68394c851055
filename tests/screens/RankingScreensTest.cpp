#include <memory>

#include "lobby/ranking/RankItem.h"
#include "lobby/ranking/RankingLook.h"
#include "platform/gameservices/LeaderboardOverlay.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/RectTransform.h"
#include "services/gservices/GameServicesManager.h"
#include "tests/lobby/RankingFixture.h"
#include "tests/screens/LabelFit.h"
#include "tests/screens/ScreenTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::Features::GServices::GameServicesManager;

// The ranking screen over a plain scene, signed in to the stand-in with a
// score of the player's own, saved as screens/ranking-*.png.
class RankingScreensTest : public Zorvik::Platform::Testing::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        fixture = std::make_unique<Emberlane::Testing::RankingFixture>(engine());
        StepFrame();
        fixture->Services().SignIn();
        StepFrames(2);
        if (WithOwnScore()) fixture->Services().ReportScore("all-time", 30000, {});
        fixture->Services().PutScore("all-time", {"p77", "<b>Chef</b> \xF0\x9F\x8D\x94"}, 35000);
        StepFrames(2);
    }
    std::unique_ptr<Emberlane::Testing::RankingFixture> fixture;

protected:
    virtual bool WithOwnScore() const { return true; }
    // Whether every row in view at the list's top and at its end is whole,
    // with at least `rows` of them.
    void ExpectWholeRows(int rows) {
        auto* scroll = fixture->Scroll();
        ASSERT_NE(scroll, nullptr);
        ASSERT_GT(scroll->MaxOffset(), 0) << "more rows than the list shows";
        const UiRect list = scroll->GetComponent<RectTransform>()->ScreenRect();
        for (const float offset : {0.f, scroll->MaxOffset()}) {
            scroll->SetOffset(offset);
            StepFrame();
            int whole = 0;
            for (auto* item : world().FindAllActive<RankItem>()) {
                const UiRect r = item->GetComponent<RectTransform>()->ScreenRect();
                if (r.y + r.height <= list.y + 0.5f || r.y >= list.y + list.height - 0.5f) continue;  // out of view
                EXPECT_GE(r.y, list.y - 0.5f) << "a row cut at the top at offset " << offset;
                EXPECT_LE(r.y + r.height, list.y + list.height + 0.5f) << "a row cut at the bottom at offset " << offset;
                ++whole;
            }
            EXPECT_GE(whole, rows) << offset;
        }
        scroll->SetOffset(0);
        StepFrame();
    }
};

// As in play: the game reports no score, so there is no own entry.
class RankingScreensWithoutOwnEntryTest : public RankingScreensTest {
protected:
    bool WithOwnScore() const override { return false; }
};

TEST_F(RankingScreensTest, ALongListScrolledAndThePlayersOwnRow) {
    ASSERT_NE(fixture->Open(), nullptr);
    StepFrames(4);
    auto* scroll = fixture->Scroll();
    ASSERT_NE(scroll, nullptr);
    scroll->SetOffset(5.5f * (RankingLook::kRowHeight + RankingLook::kRowSpacing));
    StepFrame();
    const auto rows = fixture->ShownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().rank, "6");

    auto image = Shot("ranking-scrolled");
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), scroll->gameObject()), "");
    EXPECT_TRUE(Near(image.ColorAt(4, 4), Color::Hex(0x3A5674))) << "the lobby dimmed behind the screen";
    // The own row near the panel's bottom, in its own colour.
    auto* mine = fixture->MinePanel();
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(mine->gameObject().ActiveInHierarchy());
    const UiRect row = mine->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GT(row.y, 780);
    EXPECT_TRUE(Near(image.ColorAt(kWidth / 2 - 60, 820), RankingLook::kMine, 0.06f));
    EXPECT_TRUE(Near(image.ColorAt(kWidth / 2 - 60, static_cast<int>(row.Center().y)), RankingLook::kMine, 0.06f));
    // A list row in white under the top cover.
    EXPECT_TRUE(Near(image.ColorAt(kWidth / 2 - 20, 260), Color::White(), 0.06f));
}

// At either end of a long list its rows are whole, and the list reaches
// down to the own entry's caption with no empty panel between.
TEST_F(RankingScreensTest, TheListFillsItsPanelWithWholeRows) {
    ASSERT_NE(fixture->Open(), nullptr);
    StepFrames(4);
    ExpectWholeRows(6);
    auto* scroll = fixture->Scroll();
    ASSERT_NE(scroll, nullptr);
    const UiRect list = scroll->GetComponent<RectTransform>()->ScreenRect();
    const float row = RankingLook::kRowHeight * list.height / scroll->GetComponent<RectTransform>()->Rect().height;
    Shot("ranking-top");
    auto* caption = fixture->MinePanel()->transform().Find("Caption");
    ASSERT_NE(caption, nullptr);
    const UiRect below = caption->gameObject().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(below.y - (list.y + list.height), 0.5f * row) << "empty panel under the list";
    EXPECT_GE(below.y, list.y + list.height) << "the list runs into the own entry";
}

// With no own entry the list takes its room: whole rows down to the strip
// that hides the rows scrolled past its bottom.
TEST_F(RankingScreensWithoutOwnEntryTest, TheListTakesTheOwnEntrysRoom) {
    ASSERT_NE(fixture->Open(), nullptr);
    StepFrames(4);
    ASSERT_FALSE(fixture->MinePanel()->gameObject().ActiveInHierarchy());
    ExpectWholeRows(8);
    auto* scroll = fixture->Scroll();
    const UiRect list = scroll->GetComponent<RectTransform>()->ScreenRect();
    const float row = RankingLook::kRowHeight * list.height / scroll->GetComponent<RectTransform>()->Rect().height;
    const UiRect panel = scroll->transform().Parent()->gameObject().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(panel.y + panel.height - (list.y + list.height), 1.5f * row) << "empty panel under the list";
    Shot("ranking-without-own-entry");
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), scroll->gameObject()), "");
}

TEST_F(RankingScreensTest, TheStandInsOwnLeaderboardScreen) {
    GameServicesManager::ShowNativeLeaderboard(engine(), "all-time");
    StepFrames(2);
    ASSERT_NE(engine().FindFirstActive<LeaderboardOverlay>(), nullptr);
    auto image = Shot("native-leaderboard");
    EXPECT_TRUE(Near(image.ColorAt(4, 4), Color::Hex(0x1B2230)));
}

}  // namespace
}  // namespace Emberlane
