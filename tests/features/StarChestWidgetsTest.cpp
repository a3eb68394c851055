/*
 * Drives the star chest's popup and progress bar through a small test world, with stars and coins
 * as real currencies and frames stepped by hand. A test gives the chest its goal and rewards,
 * changes the star balance, and then reads what the widgets show. Claims go in through taps on the
 * popup's button or straight through the chest, and come back as changed balances, labels and
 * icons. Widgets need frames to start up and to ease, so the number of frames stepped before a
 * check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/starchest/ui/StarChestPopupUI.h"
#include "features/starchest/ui/StarChestSliderUI.h"
#include "features/starchest/ui/StarChestTemplates.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/support/MetaWorld.h"
#include "tests/support/TwoInstalls.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Features::StarChest::UI::StarChestPopupUI;
using Features::StarChest::UI::StarChestSliderUI;
using Features::StarChest::UI::StarChestTemplates;
using Platform::LogCapture;
using Testing::MetaWorld;
using Testing::StarChestManager;

class StarChestWidgetsTest : public ::testing::Test {
protected:
    // Runs once the members below are built, and the destructor's body runs before they are
    // destroyed, so the echo is off just for the test itself. The destructor turns it on whatever
    // it was before.
    StarChestWidgetsTest() { Platform::Log::SetEchoToStderr(false); }
    ~StarChestWidgetsTest() override { Platform::Log::SetEchoToStderr(true); }

    // The goal is 100 stars and three rewards are drawn from three. Their amounts are 1, 10 and
    // 100 coins, so a coin total tells which were paid: 111 means each one once.
    StarChestManager& MakeChest() {
        return world.Chest(100, 3, {MetaWorld::Coins(world.coin, 1), MetaWorld::Coins(world.coin, 10),
                                    MetaWorld::Coins(world.coin, 100)});
    }
    StarChestPopupUI& OpenPopup() {
        auto made = world.engine().Instantiate(StarChestTemplates::kPopup);
        made->SetActive(true);
        world.StepFrames(2);
        return *made->GetComponent<StarChestPopupUI>();
    }
    // Icons being destroyed can still be listed under the container, so they are skipped;
    // otherwise a refresh would count the old goal's icons with the new ones.
    static int Icons(StarChestPopupUI& popup) {
        int live = 0;
        for (auto* child : popup.rewardContainer.Get()->transform().Children())
            live += !child->gameObject().IsDestroying();
        return live;
    }

    // Declared before the world, so it is built first and destroyed last and is there for the
    // world's whole life.
    LogCapture log;
    MetaWorld world;
};

TEST_F(StarChestWidgetsTest, PopupClaimsOnceUnderADoubleTapAndShowsTheNextGoal) {
    auto& chest = MakeChest();
    world.star->ChangeValue(150);
    auto& popup = OpenPopup();
    EXPECT_EQ(popup.statusTxt.Get()->Text(), "150/100");
    EXPECT_TRUE(popup.claimButton.Get()->Interactable());
    EXPECT_EQ(Icons(popup), 3);
    const auto before = chest.Data()->CurrentRewardIndices();

    world.Tap(popup.claimButton.Get());
    // The first claim leaves 150 - 100 = 50 stars, too few for a second one. A second payment
    // would show as more than 111 coins or fewer than 50 stars.
    world.Tap(popup.claimButton.Get());
    EXPECT_EQ(world.coin->Value(), 111) << "each drawn reward once";
    EXPECT_EQ(world.star->Value(), 50);
    EXPECT_EQ(popup.statusTxt.Get()->Text(), "50/100");
    EXPECT_FALSE(popup.claimButton.Get()->Interactable()) << "50 stars do not cover the next goal";
    EXPECT_EQ(Icons(popup), 3) << "the new goal's rewards replace the old";
}

// The popup reads the service when it refreshes: one opened before the
// chest had its configuration shows the chest once reopened.
TEST_F(StarChestWidgetsTest, PopupReadsTheServiceOnEveryRefresh) {
    auto& popup = OpenPopup();
    EXPECT_EQ(Icons(popup), 0);
    EXPECT_EQ(popup.statusTxt.Get()->Text(), "");
    EXPECT_FALSE(popup.claimButton.Get()->Interactable());
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1) << "the missing service is logged once";
    MakeChest();
    world.star->ChangeValue(100);
    // Turning the popup off and on is what makes it refresh here; the chest made above does not
    // reach it by itself.
    popup.gameObject().SetActive(false);
    world.StepFrames(1);
    popup.gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(Icons(popup), 3);
    EXPECT_EQ(popup.statusTxt.Get()->Text(), "100/100");
    EXPECT_TRUE(popup.claimButton.Get()->Interactable());
}

// The popup is open on 40 of 100 stars when a synchronisation brings in
// another install's 120 stars and its chest record, with another goal: the
// open popup shows the chest as it now stands, and its claim is offered.
TEST_F(StarChestWidgetsTest, AnOpenPopupShowsTheChestASynchronisationBringsIn) {
    Platform::Testing::TwoInstalls installs(world.engine());
    world.star->LoadData();
    world.coin->LoadData();
    auto& chest = MakeChest();
    world.star->ChangeValue(40);
    auto& popup = OpenPopup();
    ASSERT_EQ(popup.statusTxt.Get()->Text(), "40/100");
    ASSERT_FALSE(popup.claimButton.Get()->Interactable());

    // The clock moves on so that the other install's writes are later than the 40 stars saved
    // here.
    world.clock().Advance(1);
    installs.Other().SetInt("Star", 120);
    // Index 2 is the third reward, 100 coins, and the goal of 110 differs from the local 100, so
    // both the label and the payment show which record is in use.
    installs.Other().SetString(StarChestManager::kSaveKey,
                               R"({"currentProgress":120,"currentGoalAmount":110,"currentRewardIndices":[2]})");
    installs.BringIn();
    ASSERT_EQ(chest.Data()->CurrentGoalAmount(), 110);
    EXPECT_EQ(popup.statusTxt.Get()->Text(), "120/110");
    EXPECT_TRUE(popup.claimButton.Get()->Interactable());
    EXPECT_EQ(Icons(popup), 1) << "the record's one drawn reward";
    world.Tap(popup.claimButton.Get());
    EXPECT_EQ(world.coin->Value(), 100) << "the reward shown is the one paid";
}

TEST_F(StarChestWidgetsTest, SliderEasesToEachChangeAndRestartsOnANewGoal) {
    auto& chest = MakeChest();
    world.star->ChangeValue(40);
    auto& canvas = world.engine().CreateObject("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    auto& bar = world.engine().CreateObject("Bar", &canvas.transform());
    auto& slider = bar.AddComponent<Platform::Slider>();
    slider.SetRange(0, 1);
    // Added after the star change, so its first value has to come from the balance it finds, 40 of
    // 100, and not from a change it hears.
    auto& ui = bar.AddComponent<StarChestSliderUI>();
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(ui.GetSliderValue(), 0.4f) << "set at once when enabled";

    world.star->ChangeValue(40);
    world.StepFrames(15);  // a quarter second: halfway along the ease
    // The ease runs from 0.4 to 0.8, so halfway is about 0.6. The wide bounds leave the exact
    // curve open but rule out a bar that has not moved or has already arrived.
    const float mid = ui.GetSliderValue();
    EXPECT_GT(mid, 0.45f);
    EXPECT_LT(mid, 0.75f);
    world.star->ChangeValue(-60);  // to 0.2 from where the bar stands
    world.StepFrames(1);
    // One frame after the change the bar is below where it stood but not yet at 0.2: the new ease
    // starts from the current value and does not jump to either end.
    EXPECT_LT(ui.GetSliderValue(), mid);
    EXPECT_GT(ui.GetSliderValue(), 0.2f);
    world.StepFrames(40);
    EXPECT_FLOAT_EQ(ui.GetSliderValue(), 0.2f);

    world.star->ChangeValue(130);  // 150 of 100
    world.StepFrames(40);
    EXPECT_FLOAT_EQ(ui.GetSliderValue(), 1.f) << "the slider's range holds the bar full";
    // No frame is stepped between the claim and the next check, so the restart from 0 happens
    // within the claim. The 50 stars left over then bring the bar to 0.5.
    ASSERT_TRUE(chest.ClaimReward());
    EXPECT_LT(ui.GetSliderValue(), 0.01f) << "a new goal starts the bar from 0";
    world.StepFrames(40);
    EXPECT_FLOAT_EQ(ui.GetSliderValue(), 0.5f);
}

TEST_F(StarChestWidgetsTest, WithoutASliderTheImageFillDraws) {
    MakeChest();
    world.star->ChangeValue(25);
    auto& canvas = world.engine().CreateObject("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    auto& bar = world.engine().CreateObject("Bar", &canvas.transform());
    // The bar has an image and no slider, so the progress, 25 of 100, goes to the image's fill.
    auto& image = bar.AddComponent<Platform::Image>();
    bar.AddComponent<StarChestSliderUI>();
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
}

}  // namespace
}  // namespace Emberlane
