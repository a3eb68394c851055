/*
 * Boots real levels, plays them through clicks and simulated time, and checks what ends up on the
 * screen. A test starts a level, steps until the state it wants is reached, asserts that state,
 * and then takes a named shot. Where it looks closer, it compares pixels of the shot with expected
 * colours, rectangles with the pictures they show, and labels with the room they have through
 * LabelFit.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/level/PreloadManager.h"
#include "play/booster/ShuffleBooster.h"
#include "play/booster/TimeFreezeBooster.h"
#include "play/shipper/CustomerOrder.h"
#include "play/tutorial/TutorialBooster.h"
#include "play/tutorial/TutorialDragHand.h"
#include "services/notify/Toast.h"
#include "tests/screens/LabelFit.h"
#include "tests/screens/ScreenTest.h"
#include "tests/support/BootedLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

// The shipper, the booster bar and its popup, the time freeze and the
// tutorials, as the player sees them.
class BoosterScreensTest : public Testing::BootedLevel<Zorvik::Platform::Testing::ScreenTest> {
protected:
    template <class C>
    C& One() {
        // at() throws when no such component is active, which fails the test instead of reading
        // past the end. With several active, the first one found is used.
        return *world().template FindAllActive<C>().at(0);
    }
    // Shuffle is deliberately absent from the boosters given: its button then shows the add mark,
    // and a click on it opens the purchase popup. The other three have amounts to show on their
    // badges.
    void StartWithBoosters() {
        Start(1, [this] {
            Data().AddBooster(BoosterType::AutoPack, 2, "");
            Data().AddBooster(BoosterType::TimeFreeze, 5, "");
            Data().AddBooster(BoosterType::Defrost, 12, "");
        });
        SetAmount("Coin", 420);
        Info().StartCountDown();
        StepSeconds(0.5);
    }
    // Hides the base class's version and fixes the tolerance at 0.1. The qualified call is needed,
    // since the plain name would find only this two-argument one.
    static bool Near(Color c, Color want) { return Zorvik::Platform::Testing::ScreenTest::Near(c, want, 0.1f); }
};

TEST_F(BoosterScreensTest, ShipperWithAnOrder) {
    Start(24);
    StepSeconds(6.5);  // the shipper's tutorial card goes
    auto& order = One<CustomerOrder>();
    for (int i = 0; i < 4; ++i) order.CompleteMeal(0);
    StepSeconds(1.5);
    ASSERT_TRUE(order.isShow());
    // Completes one meal so that the shot shows an order partly served. An order with a single
    // meal is left as it is.
    if (order.idMeals.size() > 1) order.CompleteMeal(order.idMeals[0]);
    StepFrames(2);
    auto image = Shot("shipper-order");
    const UiRect panel = order.Container.Get()->GetComponent<RectTransform>()->ScreenRect();
    // Samples 6 pixels in from the panel's left edge at half its height, where the panel's own
    // cream colour is expected.
    EXPECT_TRUE(Near(image.ColorAt(static_cast<int>(panel.x + 6), static_cast<int>(panel.Center().y)), Color::Hex(0xFFF3DC)));
    // Each shown slot's meal at its picture's native size, drawn inside the slot.
    for (auto& s : order.OrderMealPrfs) {
        // Unused slots stay in the list but are inactive, and have no picture to measure.
        if (!s->gameObject().ActiveSelf()) continue;
        Image& meal = *s->imgMeal.Get();
        EXPECT_EQ(meal.GetRectTransform()->Size(), meal.GetSprite()->PixelSize());
        const UiRect slot = s->GetComponent<RectTransform>()->ScreenRect();
        const UiRect drawn = meal.GetRectTransform()->ScreenRect();
        EXPECT_GT(drawn.x, slot.x);
        EXPECT_LT(drawn.x + drawn.width, slot.x + slot.width);
        EXPECT_GT(drawn.y, slot.y);
    }
}

TEST_F(BoosterScreensTest, BoosterBarWithBadges) {
    StartWithBoosters();
    Shot("booster-bar");
    EXPECT_EQ(One<ShuffleBooster>().btnAdd.Get()->ActiveSelf(), true);
    EXPECT_EQ(One<TimeFreezeBooster>().txtAmount.Get()->Text(), "5");
}

TEST_F(BoosterScreensTest, PurchasePopup) {
    StartWithBoosters();
    Click(One<ShuffleBooster>().btnClick.Get());
    StepSeconds(0.3);
    ASSERT_TRUE(ServiceLocator::Get<BuyBoosterPopup>()->IsShown());
    auto image = Shot("popup-buy-booster");
    // Report climbs to the nearest canvas and checks the labels under it, so this covers more than
    // the popup itself. It returns the misfits as text, and comparing with "" prints them when the
    // check fails.
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), ServiceLocator::Get<BuyBoosterPopup>()->gameObject()), "");
    Image& icon = *ServiceLocator::Get<BuyBoosterPopup>()->imgIcon.Get();
    EXPECT_EQ(icon.GetRectTransform()->Size(), icon.GetSprite()->PixelSize()) << "the picture's native size";
    // The shot is half the canvas scale: 220 units come out as 110 pixels.
    EXPECT_NEAR(icon.GetRectTransform()->ScreenRect().width, 110, 0.5) << "drawn 220 canvas units across";
    // A point near the left edge of the screen, where the darkened level shows.
    const Color c = image.ColorAt(20, 700);
    EXPECT_TRUE(c.r < 0.3f && c.g < 0.2f) << "dimmed";
    // Each booster's text on one line.
    auto& popup = *ServiceLocator::Get<BuyBoosterPopup>();
    for (BoosterType type : {BoosterType::AutoPack, BoosterType::Shuffle, BoosterType::TimeFreeze, BoosterType::Defrost}) {
        popup.Show(type, BuyBoosterPopup::Purchase{});
        StepSeconds(0.3);
        // Read after Show and the wait, so a failure names the text of the booster being checked.
        SCOPED_TRACE(popup.txtDescription.Get()->Text());
        EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), popup.gameObject()), "");
    }
    // LabelFit looks only at labels that are drawn, so this one has to be made active, and given a
    // frame, before it can be checked.
    popup.txtRefused.Get()->gameObject().SetActive(true);  // as when the booster has nothing to do
    StepFrames(1);
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), popup.gameObject()), "");
}

// An advert that cannot be served says so over the level.
TEST_F(BoosterScreensTest, AdvertWithoutFillToldInTheLevel) {
    StartWithBoosters();
    AdPlacementScript none;
    none.fill = false;
    // Scripted before the popup is opened, under the placement name the level holder keeps for
    // buying boosters.
    Ads().Script(PreloadManager::Find()->RewardAdsBuyBooster, none);
    Click(One<ShuffleBooster>().btnClick.Get());
    StepSeconds(0.3);
    auto* popup = ServiceLocator::Get<BuyBoosterPopup>();
    ASSERT_TRUE(popup->IsShown());
    Click(popup->btnWatchAds.Get());
    StepSeconds(0.6);
    auto toasts = world().FindAllActive<Zorvik::Utilities::NotifyPopup::Toast>();
    // Stops the test here if there is no toast, since the lines below index the first one.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->messageText.Get()->Text(), "Network error! Please try again later");
    auto image = Shot("level-advert-network-error");
    const UiRect toast = toasts[0]->GetComponent<RectTransform>()->ScreenRect();
    const Color c = image.ColorAt(static_cast<int>(toast.x + 40), static_cast<int>(toast.Center().y));
    EXPECT_TRUE(c.r < 0.25f && c.b < 0.3f) << "the dark toast over the popup";
    // The failed advert must not close the popup, so the player can still choose another way.
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(BoosterScreensTest, BoardInTimeFreeze) {
    StartWithBoosters();
    auto& freeze = One<TimeFreezeBooster>();
    // Five are held, so the click starts the freeze rather than opening the purchase popup.
    Click(freeze.btnClick.Get());
    StepSeconds(1);
    ASSERT_TRUE(freeze.freezeUI.Get()->ActiveSelf());
    auto image = Shot("level-time-freeze");
    const Color c = image.ColorAt(270, 700);
    EXPECT_GT(c.b, 0.3f) << "the frost tints the brown counter blue";
}

TEST_F(BoosterScreensTest, FirstLevelTutorial) {
    Start(0);
    StepSeconds(0.7);
    // Asserted before the shot, so that a picture without the hand is never taken as the
    // tutorial's.
    ASSERT_TRUE(One<TutorialDragHand>().hand.Get()->ActiveSelf());
    Shot("tutorial-first-level");
}

TEST_F(BoosterScreensTest, BoosterTutorial) {
    // Levels are counted from 0, as in Start(0) for the first level, so this is the ninth.
    Start(8);
    StepSeconds(0.5);
    ASSERT_EQ(One<TutorialBooster>().boosterType, BoosterType::Defrost);
    Shot("tutorial-booster-defrost");
}

}  // namespace
}  // namespace Emberlane
