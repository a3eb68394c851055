/*
 * Drives the customer who arrives after a number of dishes, waits for an order against a countdown
 * and leaves served or timed out. Dishes are fed straight to CompleteMeal instead of being
 * grilled, and InitUI swaps the random order for a known one where a test must serve it. The path
 * under test runs from the dish counter to the notice, a second later to the panel and its
 * countdown, and then to the served order or the lose popup. The board is replaced inside Start,
 * and a shipper bonus has to be set before an arrival.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/items/TimeBonusItem.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/board/GameMapUI.h"
#include "play/input/InputController.h"
#include "play/shipper/CustomerOrder.h"
#include "services/ads/AdsService.h"
#include "tests/support/BootedLevel.h"
#include "tests/support/CustomLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Testing::CustomLevel;
using Zorvik::Utilities::Ads::AdsService;
using T = GrillMachineType;

class ShipperTest : public Testing::BootedLevel<Zorvik::Platform::Testing::EngineTest> {
protected:
    // Kinds on open grills: 1 twice, 2 twice, 3 once, 5 three times (single
    // grill); 4 only on the locked grill and in plates.
    static LevelData Board() {
        // A machine's first row lies on the grill and the later rows are its plates, from the top
        // down. 0 is an empty slot, 1003 a frozen 3 and -3 a hidden 3.
        return CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1, 1, 2}, {3, 4, 0}, {2, 0, 0}}),
                                   CustomLevel::Machine(T::Match3, {{2, 3, 0}, {1003, 0, 0}, {-3, 4, 0}}),
                                   CustomLevel::Machine(T::WatchAds, {{4, 4, 4}}),
                                   CustomLevel::Machine(T::Single, {{5, 5, 5}})},
                                  true);
    }
    // The callback copies the level and writes it over whatever level TweakLevels hands it, so a
    // later Reload builds the same board.
    void StartOn(LevelData level, float shipperBonus = 0) {
        Start(0, [=] {
            TweakLevels([=](LevelData& l) { l = level; });
            SetShipperBonus(shipperBonus);
        });
    }
    // The held shipper-time item's bonus; read at each arrival.
    static void SetShipperBonus(float seconds) {
        // Writes the bonus to the item's definition and to the held item, so the outcome is the
        // same whether or not the item was held before. The item is added only when absent, which
        // lets a test call this once per case. A definition of another type would throw from the
        // cast.
        auto* inventory = Zorvik::Features::Inventory::InventoryManager::Instance();
        dynamic_cast<TimeBonusItem&>(*inventory->GetItemDefinitionById(CustomerOrder::kShipperTimeItem)).bonusTime = seconds;
        if (!inventory->GetItemById(CustomerOrder::kShipperTimeItem)) inventory->AddItem(CustomerOrder::kShipperTimeItem, 1);
        dynamic_cast<TimeBonusItem&>(*inventory->GetItemById(CustomerOrder::kShipperTimeItem)).bonusTime = seconds;
    }
    // Replaces the scene's CustomerOrder, so its dish counter, slots and notice start afresh.
    // References taken from Order() before the call must not be used after it.
    void Reload() {
        engine().Scenes().LoadScene("GamePlayScene");
        StepFrames(3);
    }
    CustomerOrder& Order() { return *ServiceLocator::Get<CustomerOrder>(); }
    bool PanelShown() { return Order().isShow(); }
    bool NoticeShown() { return Order().notiShipper.Get()->ActiveSelf(); }
    // Hidden slots are left out, so the length of the result is the number of slots on show and
    // comparing whole vectors checks that count too.
    std::vector<std::string> SlotTexts() {
        std::vector<std::string> texts;
        for (auto& s : Order().OrderMealPrfs)
            if (s->gameObject().ActiveSelf()) texts.push_back(s->txtNumber.Get()->Text());
        return texts;
    }
    // Four dishes: the shipper arrives and, a second later, waits.
    void Arrive() {
        // Kind 9 is not on Board(), so these dishes do nothing but count. The extra 0.05 s puts
        // the step safely past the one-second delay, and is already gone from the countdown when
        // Arrive returns.
        for (int i = 0; i < 4; ++i) Order().CompleteMeal(9);
        StepSeconds(1.05);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(PanelShown());
    }
    // Counts since the journal began, so a test compares two readings rather than one absolute
    // number.
    int Sounds(const char* clip) {
        const auto& journal = engine().Service<SoundManager>().Journal();
        return static_cast<int>(std::count_if(journal.begin(), journal.end(), [clip](const SoundEvent& s) { return s.clip == clip; }));
    }
};

TEST_F(ShipperTest, DifficultyCountsPlateStepsOnOpenGrills) {
    StartOn(Board());
    struct Case {
        int kind, onBoard, difficulty;
    };
    // An order needs three of a kind; the difficulty adds up the plate depths of the copies
    // missing from the grills. Kind 3 has one on the board and needs two: depth 1 on the left plus
    // depth 2 on the right makes 3. The frozen 1003 at depth 1 is passed over, or the sum would be
    // 2.
    const Case cases[] = {
        {5, 3, 0},                                // three on the board already
        {2, 2, 2},                                // the left grill's second plate
        {3, 1, 3},                                // left plate 1, then the right grill's plate 2 (hidden copy)
        {1, 2, CustomerOrder::kNoDifficulty},     // none in any plate
        {4, 0, CustomerOrder::kNoDifficulty},     // two plates only; the locked grill does not count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(CustomerOrder::CheckBenmark(c.kind, c.onBoard, ServiceLocator::Get<GameMapUI>()->ListMachine), c.difficulty);
    }
}

TEST_F(ShipperTest, SeededDrawMixesTheEasiestKindWithHardOnes) {
    StartOn(Board());
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding right before the draw makes the order depend on this seed alone, not on what was
        // drawn earlier.
        Random::Seed(seed);
        const std::vector<int> order = Order().Init(false);
        ASSERT_GE(order.size(), 1u);
        ASSERT_LE(order.size(), 3u);
        EXPECT_EQ(Order().orderAmount, static_cast<int>(order.size()));
        if (order.size() == 1) {
            // Kinds 1 and 4 have no difficulty on this board and so must not be drawn, even as a
            // single dish.
            EXPECT_TRUE(order[0] == 5 || order[0] == 2 || order[0] == 3) << order[0];
        } else {
            EXPECT_EQ(order[0], 5) << "slot 0: the easiest kind";
            // Then the hard kinds (2 and 3, difficulty 2 and 3) in random order, then pool order.
            std::vector<int> rest(order.begin() + 1, order.end());
            EXPECT_TRUE(rest[0] == 2 || rest[0] == 3);
            // Given the check on rest[0], a sum of 5 means one 2 and one 3, so neither hard kind
            // is repeated.
            if (rest.size() == 2) EXPECT_EQ(rest[0] + rest[1], 5);
        }
        // Init draws an order without changing the board, so the second draw starts from the same
        // state once the seed is set again.
        Random::Seed(seed);
        EXPECT_EQ(Order().Init(false), order) << "the same seed draws the same order";
    }
}

TEST_F(ShipperTest, ArrivesWithTheFourthDishAndShowsItsPanelASecondLater) {
    StartOn(Board());
    // The counter starts at 4 and goes down by one per dish, which leaves 1 after three.
    for (int i = 0; i < 3; ++i) Order().CompleteMeal(9);
    EXPECT_EQ(Order().mergeNumber, 1);
    EXPECT_FALSE(NoticeShown());
    Order().CompleteMeal(9);
    EXPECT_TRUE(NoticeShown());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Order().idMeals.empty());
    StepSeconds(1.05);
    EXPECT_TRUE(PanelShown());
    // Compares against as many "0/1" texts as there are ordered meals, whichever order was drawn.
    EXPECT_EQ(SlotTexts(), std::vector<std::string>(Order().idMeals.size(), "0/1"));
    EXPECT_EQ(Order().shipperSkeleton.Get()->Playing(), "Idle");
}

// A slot's meal picture takes the picture's own size, whatever size the
// slot's picture had; a kind missing from the meal table leaves it as it was.
TEST_F(ShipperTest, AnOrderSlotShowsItsMealAtThePicturesNativeSize) {
    StartOn(Board());
    Arrive();
    OrderMealPrf& slot = *Order().OrderMealPrfs.at(0).Get();
    Image& meal = *slot.imgMeal.Get();
    RectTransform& rect = *meal.GetRectTransform();
    struct Case {
        const char* name;
        int kind;
        Vec2 size;
    };
    const Case cases[] = {{"a kind of the table", 3, {128, 128}}, {"a kind missing from the table", 998, {10, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set back before each case; otherwise the 128 x 128 from the first case would still be
        // there and the unknown kind could not be seen to leave the size alone.
        rect.SetSizeDelta({10, 10});
        slot.Init(c.kind);
        EXPECT_EQ(slot.Id, c.kind);
        EXPECT_EQ(rect.Size(), c.size);
        // For the unknown kind this also rejects a 128-pixel sprite left over from the first case,
        // as the expected size is then 10 x 10.
        if (meal.GetSprite()) EXPECT_EQ(meal.GetSprite()->PixelSize(), c.size);
    }
}

TEST_F(ShipperTest, TheArrivalNoticeHidesWhenItsSecondEndsOrTheOrderIsServed) {
    struct Case {
        const char* name;
        double servedAfter;  // seconds after the arrival; < 0: not served
    };
    const Case cases[] = {{"not served: the second ends", -1}, {"served at once", 0}, {"served half a second later", 0.5}};
    StartOn(Board());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        for (int i = 0; i < 4; ++i) Order().CompleteMeal(9);
        ASSERT_TRUE(NoticeShown());
        const bool served = c.servedAfter >= 0;
        if (served) {
            StepSeconds(c.servedAfter);
            EXPECT_TRUE(NoticeShown()) << "within its second";
            // Replaces the drawn order with a single 2, so that one dish is enough to serve it
            // while the notice is still up.
            Order().InitUI({2});
            Order().CompleteMeal(2);
            EXPECT_FALSE(NoticeShown()) << "the served order takes it down";
        }
        StepSeconds(1.05);
        EXPECT_FALSE(NoticeShown());
        // The panel is due one second after the arrival. Serving the order before that has to
        // cancel it, or an empty wait would open here.
        EXPECT_EQ(PanelShown(), !served) << "a served order starts no countdown";
    }
}

TEST_F(ShipperTest, ServedInOneOrInThreeDishes) {
    struct Case {
        std::vector<int> order;
        std::vector<int> dishes;  // the last one serves the order
    };
    // In the second case the first 3 fills one slot, the 2 another, the 5 matches none and is
    // ignored, and the last 3 fills the remaining slot. Two slots of one kind therefore take two
    // dishes.
    const Case cases[] = {{{2}, {7, 2}}, {{2, 3, 3}, {3, 2, 5, 3}}};
    StartOn(Board());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.size());
        Reload();
        Arrive();
        Order().InitUI(c.order);
        const int sounds = Sounds("star");
        // Feeds everything but the last dish, so the sound can be checked on both sides of the one
        // that serves the order.
        for (std::size_t i = 0; i + 1 < c.dishes.size(); ++i) Order().CompleteMeal(c.dishes[i]);
        EXPECT_EQ(Sounds("star"), sounds) << "not served yet";
        Order().CompleteMeal(c.dishes.back());
        EXPECT_EQ(Sounds("star"), sounds + 1);
        const auto texts = SlotTexts();
        EXPECT_EQ(texts, std::vector<std::string>(c.order.size(), "1/1"));
        StepSeconds(1.05);
        EXPECT_FALSE(PanelShown());
        // The next customer comes after a drawn number of dishes from 8 to 11, not after 4 as the
        // first one does.
        EXPECT_GE(Order().mergeNumber, 8);
        EXPECT_LE(Order().mergeNumber, 11);
        // Read once the panel has gone; a countdown still running would lower it during the next
        // two seconds.
        const float left = Order().timeAppear;
        StepSeconds(2);
        EXPECT_EQ(Order().timeAppear, left) << "the countdown ended with the order";
    }
}

TEST_F(ShipperTest, CountdownAddsTheShipperTimeBonusToTheBar) {
    struct Case {
        float bonus;
        double after;
        const char* text;
        float bar;
    };
    // Arrive has used 0.05 s, so the first case stands at 90 - 10.03 = 79.97, shown rounded down
    // as 01:19. With the bonus, 120 - 20.03 = 99.97 reads 01:39. The bar divides by the base 90
    // and not by 120, so it stays full until the bonus is used up, and after 40 s both runs look
    // the same.
    const Case cases[] = {{0, 10, "01:19", 80.f / 90}, {30, 20, "01:39", 1.f}, {30, 40, "01:19", 80.f / 90}};
    StartOn(Board());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        // Must come before the arrival, which is when the bonus is read.
        SetShipperBonus(c.bonus);
        Reload();
        Arrive();
        StepSeconds(c.after - 0.02);
        EXPECT_EQ(Order().txtTime.Get()->Text(), c.text);
        EXPECT_NEAR(Order().imgTimeBar.Get()->FillAmount(), c.bar, 0.01f);
    }
}

TEST_F(ShipperTest, TimeoutOffersTheReviveThenWaitsAgainFromNinetySeconds) {
    StartOn(Board(), 30);
    Arrive();
    // 90 base seconds plus the bonus of 30.
    EXPECT_NEAR(Order().timeAppear, 120, 0.1f);
    StepSeconds(100);
    EXPECT_EQ(Order().shipperSkeleton.Get()->Playing(), "Angry");
    // Together with the 100 seconds above this uses up the 120, and the timeout opens the offer.
    StepSeconds(20);
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::ReviveShipper);
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Order().timeAppear, 90) << "the base time, not the bonus";
    // Uses a kind the order really asks for; another kind would leave the slot open in any case
    // and prove nothing.
    Order().CompleteMeal(Order().idMeals[0]);
    EXPECT_FALSE(Order().OrderMealPrfs[0]->IsComplete) << "no dish is taken under the lose popup";
    StepSeconds(5);
    EXPECT_FLOAT_EQ(Order().timeAppear, 90) << "held under the lose popup";
    Click(Lose().btnReviveShipper.Get());
    // The advert is completed and then closed before time is stepped, and the wait resumes from
    // 90. One second later the value lies between 88 and 90.
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsMoreTime);
    CloseAdvert();
    StepSeconds(1);
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::Hidden);
    EXPECT_TRUE(PanelShown()) << "the customer waits again";
    EXPECT_LT(Order().timeAppear, 90);
    EXPECT_GT(Order().timeAppear, 88);
}

TEST_F(ShipperTest, AnEndedLevelHoldsTheCountdownAndTakesNoDish) {
    StartOn(Board());
    Arrive();
    Order().InitUI({2});
    // Sets the flag directly, without winning or losing, so no popup is involved in holding the
    // countdown.
    ServiceLocator::Get<InputController>()->IsEndGame = true;
    const float left = Order().timeAppear;
    StepSeconds(3);
    // Exact equality is meant: not even one frame's time may be taken off.
    EXPECT_EQ(Order().timeAppear, left);
    Order().CompleteMeal(2);
    EXPECT_FALSE(Order().OrderMealPrfs[0]->IsComplete);
}

// The clock's last tick while a piece flies back to its slot, the customer's
// time running out during that flight: one offer at a time, each paying
// only for what it offered.
TEST_F(ShipperTest, TheCountdownHoldsWhileTheClockStandsAtZero) {
    StartOn(Board());
    Arrive();
    Info().StartCountDown();
    JustBeforeTheLastTick(55);
    MealController* piece = ServiceLocator::Get<GameMapUI>()->ListMachine.at(0)->Meals.at(0).Get();
    ASSERT_NE(piece, nullptr);
    piece->GoBackSlot();  // lands 0.2 s later, after the clock's last tick
    Order().timeAppear = 0.15f;  // would run out during that flight
    // Stops on the very frame the clock reaches zero, while the piece is still in the air; the
    // bound of 30 frames keeps a clock that never gets there from hanging the test.
    for (int f = 0; f < 30 && Info().Time > 0; ++f) StepFrame();
    ASSERT_EQ(Info().Time, 0);
    ASSERT_TRUE(piece->IsMoving());
    const float left = Order().timeAppear;
    ASSERT_GT(left, 0);
    // Longer than the 0.2 s flight and than the customer's remaining time, which is under 0.15 s.
    // If the countdown ran on, both offers would come due in this step.
    StepSeconds(0.3);
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime) << "the time offer, alone";
    EXPECT_EQ(Order().timeAppear, left) << "the customer holds with the clock";
    EXPECT_TRUE(PanelShown());
    // Exactly the price of the time offer, which is why the coins end at 0 while the clock gains
    // 30 seconds.
    SetAmount("Coin", 300);
    Click(Lose().btnReviveTimeCoin.Get());
    EXPECT_EQ(Data().GetCoin(), 0);
    EXPECT_EQ(TimeText(), "00:30");
    // With the clock above zero again the customer's remaining fraction of a second runs out, so
    // the second offer follows now.
    StepSeconds(0.3);
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::ReviveShipper) << "the customer's own time has run out";
    EXPECT_FALSE(PanelShown()) << "no customer back without its advert";
    EXPECT_EQ(TimeText(), "00:30") << "the clock holds under the offer";
}

TEST_F(ShipperTest, AnArrivalWithNothingToOrderIsPutOffToTheNextDish) {
    // The only grill is locked, so no kind has a difficulty and the draw comes back empty. The
    // fourth dish then leaves the counter at 1, and the next dish tries again.
    StartOn(CustomLevel::Level({CustomLevel::Machine(T::WatchAds, {{4, 4, 4}})}, true));
    for (int i = 0; i < 4; ++i) Order().CompleteMeal(4);
    EXPECT_TRUE(Order().idMeals.empty());
    EXPECT_EQ(Order().mergeNumber, 1);
    EXPECT_FALSE(NoticeShown());
    StepSeconds(2);
    EXPECT_FALSE(PanelShown());
}

TEST_F(ShipperTest, ALevelWithoutShipperIgnoresDishes) {
    LevelData level = Board();
    level.isHaveShipper = false;
    StartOn(level);
    auto* order = ServiceLocator::Get<CustomerOrder>();
    ASSERT_NE(order, nullptr);
    EXPECT_FALSE(order->gameObject().ActiveSelf());
    // Five dishes would be enough for an arrival on a level with a shipper; here the counter stays
    // at 0.
    for (int i = 0; i < 5; ++i) order->CompleteMeal(1);
    EXPECT_FALSE(order->isShow());
    EXPECT_EQ(order->mergeNumber, 0);
}

}  // namespace
}  // namespace Emberlane
