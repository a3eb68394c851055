/*
 * Plays the ways a level can end, in a booted game with real scenes, input and popups, and checks
 * what is paid, what is shown and which scene follows. The fixture's helpers bring the game to a
 * moment, such as a piece in flight as the clock reaches 0 or one dish left to serve, and the
 * tests act from there. Data and currencies carry over between the cases of a test while a scene
 * load renews the board, so cases set the amounts they rely on and mostly compare differences.
 * Because moves and popups take time, the number of frames stepped is part of each check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "economy/hearts/HeartCurrency.h"
#include "economy/ui/ShowRewardPopup.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "play/board/GameMapUI.h"
#include "play/booster/BoosterUI.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/dish/MenuOrderController.h"
#include "play/input/InputController.h"
#include "play/refill/RefillHeartPopup.h"
#include "services/ads/AdsService.h"
#include "tests/support/BootedLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::Features::Rewards::ShowRewards::ShowRewardPopup;
using Zorvik::Utilities::Ads::AdsService;

class OutcomeTest : public Testing::BootedLevel<Zorvik::Platform::Testing::EngineTest> {
protected:
    // Counts since the start of the test, so callers take the value before and after and compare
    // the difference.
    int Interstitials() { return Ads().CountOf("Show interstitial"); }
    void WinWithStars(int stars) {
        // Reaches the win without playing: the stars are set first because they are what the win
        // pays out, then the level is marked as over and the popup is asked for.
        Combo().Star = stars;
        ServiceLocator::Get<InputController>()->IsEndGame = true;
        ServiceLocator::Get<PopupManager>()->ShowWinPopup();
        StepFrames(2);
    }
    // Lets the clock run out after the first move (the first level's).
    void LoseTheClock() {
        // On the first level this move also starts the clock; elsewhere it has to be started by
        // hand, or RunOut would have nothing to run down.
        FirstDrag();
        if (!Info().IsStarted()) Info().StartCountDown();  // a level other than the first
        RunOut();
        // A fatal failure here leaves this helper alone and not the test that called it, so later
        // checks may fail as a consequence.
        ASSERT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime);
    }
    void Decline() { Click(Lose().btnClose.at(0).Get()); }
    // Steps until a scene load has been performed.
    void Settle() { StepFrames(4); }
    // The level of counter `counter` opened afresh: booted the first time,
    // its scene loaded again after.
    void Reopen(int counter) {
        if (SceneId() == 0) Start(0);
        // Set before the load is asked for, so that the scene comes up with this level.
        SetCounter(counter);
        engine().Scenes().LoadScene("GamePlayScene");
        Settle();
    }
    InputController& Input() { return *ServiceLocator::Get<InputController>(); }
    MenuOrderController& Orders() { return *ServiceLocator::Get<MenuOrderController>(); }
    MealController* Piece(int grill, int slot) {
        // Grill and slot count from 0. The result is null for a slot with no piece in it.
        return ServiceLocator::Get<GameMapUI>()->ListMachine.at(grill)->Meals.at(slot).Get();
    }
    // The first level's first move, then a dish released a few frames before
    // the clock's last tick, so that it lands after it; its moving piece.
    MealController* ReleaseAsTheClockEnds() {
        FirstDrag();
        Info().Time = 2;
        Ticks(1);
        // Taken before the drag, while the piece is still in its slot; afterwards this slot no
        // longer leads to it.
        MealController* released = Piece(0, 1);
        Pointer().Wait(44).Drag({93.36f, 500}, {500.4f, 500}, 6);
        while (!Pointer().Idle()) StepFrame();
        // Stops on the frame in which the clock reaches 0, with the piece still in flight. The
        // limit of 30 frames keeps a clock that stands still from hanging the test; callers assert
        // that the time is 0.
        for (int f = 0; f < 30 && Info().Time > 0; ++f) StepFrame();
        return released;
    }
    BoosterUI* Booster(BoosterType type) {
        // Searches active objects, so a hidden booster bar gives null.
        for (auto* b : world().FindAllActive<BoosterUI>())
            if (b->GetTypeBooster() == type) return b;
        return nullptr;
    }
    // Steps up to `frames` frames, tapping at `tap` every 10 when asked; the
    // frames stepped until the revive offer first showed, or -1.
    int FramesUntilTheOffer(int frames, std::optional<Vec2> tap = std::nullopt) {
        for (int f = 0; f < frames; ++f) {
            if (tap && f % 10 == 0) Pointer().Tap(*tap);
            StepFrame();
            // Looked at after each step, so the result counts from 1. Any panel ends the wait,
            // which is why callers also check which one is shown.
            if (Lose().Shown() != LosePopup::Panel::Hidden) return f + 1;
        }
        return -1;
    }
    // The first level's two first moves, the second a dish; the burger on
    // the left grill is left, its dish the last.
    void ClearAllButTheLastDish() {
        FirstDrag();
        Pointer().Drag({93.36f, 500}, {500.4f, 500}, 6);
        while (!Pointer().Idle()) StepFrame();
        // Gives the dish time to be served and counted before the check below.
        StepSeconds(0.5);
        // The count is in pieces: one dish makes it 3, and the level's last dish makes it 6.
        ASSERT_EQ(Orders().mealsComplete, 3);
    }
};

TEST_F(OutcomeTest, WinPaysAdvancesAndLeadsOn) {
    struct Case {
        int index;
        bool triple;
        bool interstitial;
        const char* next;
    };
    // Indices count from 0. A win at index 2 leads straight to the next level and later ones lead
    // to the lobby, while the triple reward button and the interstitial both begin at index 4. The
    // rows stand on either side of those two steps.
    const Case cases[] = {
        {2, false, false, "GamePlayScene"},
        {3, false, false, "LobbyScene"},
        {4, true, true, "LobbyScene"},
        {5, true, true, "LobbyScene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The game is booted once; later cases load the scene again in the same session.
        if (SceneId() == 0) Start(c.index);
        else {
            SetCounter(c.index);
            engine().Scenes().LoadScene("GamePlayScene");
            Settle();
        }
        ASSERT_EQ(Data().GetCurrentLevelIndex(false), c.index);
        // Set to 2 so that the heart a win gives back shows as 3.
        SetAmount("Heart", 2);
        // Stars and bricks are paid when the popup opens and coins on leaving it, so the coins are
        // compared after the continue button has been clicked.
        const int stars = Currency("Star").Value(), bricks = Currency("Brick").Value(), coins = Data().GetCoin();
        const int ads = Interstitials();
        WinWithStars(4);
        EXPECT_EQ(Currency("Star").Value(), stars + 4);
        EXPECT_EQ(Currency("Brick").Value(), bricks + 50);
        EXPECT_EQ(Data().GetHeart(), 3);
        EXPECT_EQ(Data().GetCurrentLevelIndex(true), c.index + 1);
        EXPECT_EQ(Win().btnTripleRewards.Get()->gameObject().ActiveSelf(), c.triple);
        Click(Win().btnContinue.Get());
        Settle();
        EXPECT_EQ(Data().GetCoin(), coins + 10);
        EXPECT_EQ(Interstitials() - ads, c.interstitial ? 1 : 0);
        EXPECT_EQ(SceneName(), c.next);
        // Closes an interstitial the win may have shown, so that the next case does not start
        // underneath it.
        CloseAdvert();
    }
}

TEST_F(OutcomeTest, TripleRewardPaysOnlyForItsOwnCompletedAdvert) {
    // The boost is handed in as a setup step for the booted level, so that it is there before the
    // win is paid.
    Start(4, [] { Zorvik::Features::Inventory::InventoryManager::Instance()->AddItem("CoinBoost", 1); });
    // Read before the win. The checks below also show that opening the win popup pays no coins by
    // itself.
    const int coins = Data().GetCoin();
    WinWithStars(1);
    const int scene = SceneId();
    Click(Win().btnTripleRewards.Get());
    StepFrames(3);
    ASSERT_TRUE(Ads().Showing().has_value());
    // Skipping must leave the popup open and the reward unpaid, so the player can still choose.
    Ads().FinishShowing(AdShowResult::Skipped);
    StepSeconds(1);
    EXPECT_EQ(Data().GetCoin(), coins) << "a skipped advert grants nothing";
    EXPECT_TRUE(Win().gameObject().ActiveSelf());
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsMoreTime);
    EXPECT_EQ(Data().GetCoin(), coins) << "another placement's completion";
    // Completed twice in a row: the second must pay nothing. The reward of 30 with 15 % on top is
    // 34.5, paid as 34.
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsLevelCommplete);
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsLevelCommplete);
    EXPECT_EQ(Data().GetCoin(), coins + 34) << "30 raised by one 15 % coin boost, once";
    Settle();
    EXPECT_EQ(SceneName(), "LobbyScene");
    // Scene ids go up by one for each load, so exactly one load followed the two completions.
    EXPECT_EQ(SceneId(), scene + 1);
}

// Each button pressed twice within one frame, before the load.
TEST_F(OutcomeTest, EveryPayingOrLeavingButtonActsOnce) {
    struct Case {
        const char* name;
        // Functions and not values, because the popup and its buttons belong to the scene loaded
        // for the case and do not exist yet when the table is built.
        std::function<void()> open;
        std::function<Button*()> button;
        int coins, hearts;  // the change
    };
    // Amounts are compared from after the opening step. The heart a win returns has been paid by
    // then, so continue shows 10 coins and no heart; retry costs one heart and going home costs
    // nothing.
    const Case cases[] = {
        {"continue", [this] { WinWithStars(0); }, [this] { return Win().btnContinue.Get(); }, 10, 0},
        {"retry", [this] { LoseTheClock(); Decline(); },
         [this] { return Lose().btnFailedRestart.Get(); }, 0, -1},
        {"home", [this] { LoseTheClock(); Decline(); },
         [this] { return Lose().btnFailedHome.Get(); }, 0, 0},
    };
    Start(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Winning moves the counter on, so it goes back to the first level before each load.
        SetCounter(0);
        engine().Scenes().LoadScene("GamePlayScene");
        Settle();
        SetAmount("Heart", 3);
        c.open();
        const int coins = Data().GetCoin(), hearts = Data().GetHeart(), scene = SceneId();
        Button* b = c.button();
        // Called directly, with no frame between the two presses, so the second arrives before the
        // load asked for by the first has begun.
        b->OnPointerClick(PointerEventData{});
        b->OnPointerClick(PointerEventData{});
        // Longer than a single load needs, so that a second load would be seen in the scene id.
        StepFrames(6);
        EXPECT_EQ(SceneId(), scene + 1) << "one load";
        EXPECT_EQ(Data().GetCoin() - coins, c.coins);
        EXPECT_EQ(Data().GetHeart() - hearts, c.hearts);
    }
}

TEST_F(OutcomeTest, ReviveTimeOffer) {
    struct Case {
        const char* name;
        int coins;
        bool byAdvert;
        bool revived;
        int coinsAfter;
        bool shop;
    };
    // The revive costs 300 coins. Exactly that much is enough, and one less opens the shop with
    // the offer still up and the coins untouched.
    const Case cases[] = {
        {"exactly 300 coins", 300, false, true, 0, false},
        {"299 coins: the shop panel, nothing paid", 299, false, false, 299, true},
        {"advert, another placement's completion first", 0, true, true, 0, false},
    };
    Start(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().Scenes().LoadScene("GamePlayScene");
        Settle();
        SetAmount("Coin", c.coins);
        LoseTheClock();
        if (c.byAdvert) {
            Click(Lose().btnReviveTimeAds.Get());
            // This completion belongs to the win popup's reward. Accepting it would give a revive
            // for an advert the player watched for something else.
            AdsService::ForceComplete(PreloadManager::Find()->RewardAdsLevelCommplete);
            EXPECT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime);
            AdsService::ForceComplete(PreloadManager::Find()->RewardAdsMoreTime);
        } else {
            Click(Lose().btnReviveTimeCoin.Get());
        }
        EXPECT_EQ(Data().GetCoin(), c.coinsAfter);
        EXPECT_EQ(Lose().Shown(), c.revived ? LosePopup::Panel::Hidden : LosePopup::Panel::ReviveTime);
        EXPECT_EQ(Lose().shopInGame.Get()->ActiveSelf(), c.shop);
        // A revive puts 30 seconds on the clock; without one it stays at zero.
        EXPECT_EQ(TimeText(), c.revived ? "00:30" : "00:00");
        EXPECT_EQ(Info().isBuyMoreTime, c.revived);
        CloseAdvert();
    }
}

TEST_F(OutcomeTest, DeclineOpensTheFinalFailedPanel) {
    struct Case {
        const char* name;
        bool emptyPool;
    };
    for (const auto& c : {Case{"empty pool", true}, Case{"full pool", false}}) {
        SCOPED_TRACE(c.name);
        if (SceneId() == 0) Start(0);
        engine().Scenes().LoadScene("GamePlayScene");
        Settle();
        LoseTheClock();
        // Emptied on the popup of this scene before the decline, which is when the rewards are
        // drawn. The other case relies on the shipped pool holding something.
        if (c.emptyPool) Lose().consolationRewards.clear();
        ASSERT_EQ(Lose().consolationRewards.empty(), c.emptyPool);
        Combo().Star = 5;
        const int stars = Currency("Star").Value();
        // Starts waiting for an advert so that the decline has something to cancel. The completion
        // forced further down must then find nobody waiting for it.
        Click(Lose().btnReviveTimeAds.Get());  // a wait that the decline ends
        StepFrames(3);
        CloseAdvert();
        Decline();
        EXPECT_EQ(Lose().Shown(), LosePopup::Panel::Failed);
        // The stars earned in a lost level are paid when the offer is declined.
        EXPECT_EQ(Currency("Star").Value(), stars + 5);
        ShowRewardPopup* rewards = ShowRewardPopup::Instance();
        ASSERT_NE(rewards, nullptr);
        EXPECT_EQ(rewards->gameObject().ActiveSelf(), !c.emptyPool);
        // The reward popup would otherwise stay over the failed panel.
        if (rewards->gameObject().ActiveSelf()) rewards->Hide();
        // Nothing replaces it: not the clock's end, not a late advert, not another offer.
        AdsService::ForceComplete(PreloadManager::Find()->RewardAdsMoreTime);
        // Puts a second back on the clock and reports the loss again, so that a running clock or a
        // repeated loss would have the chance to replace the panel.
        Info().Time = 1;
        Info().OnLose();
        Lose().ShowReviveShipper();
        StepSeconds(3);
        EXPECT_EQ(Lose().Shown(), LosePopup::Panel::Failed);
        EXPECT_EQ(TimeText(), "00:00");
        EXPECT_EQ(Currency("Star").Value(), stars + 5) << "stars paid once";
    }
}

TEST_F(OutcomeTest, RetryFromTheFailedPanel) {
    struct Case {
        const char* name;
        int index;
        int hearts;
        bool unlimited;
        bool reloads;
        int heartsAfter;
        int interstitials;
    };
    // A retry costs one heart, nothing in an unlimited period, and is not possible with none left.
    // The interstitial begins at level index 11, so 10 and 11 stand on either side of that step.
    const Case cases[] = {
        {"1 heart", 0, 1, false, true, 0, 0},
        {"0 hearts: the refill popup", 0, 0, false, false, 0, 0},
        {"0 hearts in an unlimited period", 0, 0, true, true, 0, 0},
        {"level index 10", 10, 2, false, true, 1, 0},
        {"level index 11: the interstitial", 11, 2, false, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen(c.index);
        SetAmount("Heart", c.hearts);
        // One hour of free play, taken back at the end of the case; left running, it would make
        // the retries of later cases free.
        if (c.unlimited) dynamic_cast<HeartCurrency&>(Currency("Heart")).GrantUnlimitedHeart(3600);
        LoseTheClock();
        Decline();
        if (auto* rewards = ShowRewardPopup::Instance()) rewards->Hide();
        // Taken just before the click, after the scene has been reopened, so that the only load
        // counted is the one the retry causes.
        const int scene = SceneId(), ads = Interstitials();
        Click(Lose().btnFailedRestart.Get());
        Settle();
        EXPECT_EQ(SceneId() != scene, c.reloads);
        EXPECT_EQ(SceneName(), "GamePlayScene");
        EXPECT_EQ(Data().GetHeart(), c.heartsAfter);
        EXPECT_EQ(Interstitials() - ads, c.interstitials);
        // Without a heart the click opens the refill popup and the lost level stays loaded.
        if (!c.reloads) EXPECT_TRUE(Lose().refillPopup.Get()->gameObject().ActiveSelf());
        if (c.unlimited) dynamic_cast<HeartCurrency&>(Currency("Heart")).GrantUnlimitedHeart(-3600);
    }
}

TEST_F(OutcomeTest, TheReviveOfferWaitsForAMoveReleasedInTime) {
    Start(0);
    MealController* released = ReleaseAsTheClockEnds();
    ASSERT_EQ(Info().Time, 0);
    ASSERT_NE(released, nullptr);
    ASSERT_TRUE(released->IsMoving()) << "the clock ran out while it flies";
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::Hidden);
    // Taps a piece in another slot while the released one is still flying. The clock is at 0, so
    // the tap must not select it.
    Pointer().Tap({39.6f, 500});
    while (!Pointer().Idle()) StepFrame();
    EXPECT_EQ(Input().currentSelectMeal.Get(), nullptr) << "no new move once the clock has run out";
    // Long enough for the flight to land and its dish to be counted.
    StepSeconds(0.3);
    EXPECT_EQ(Orders().mealsComplete, 3) << "its dish, not the last";
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime) << "the offer, once the move has settled";
}

// While the move settles after the clock has run out the booster bar is
// still up, and an auto-pack would serve the level's last dish.
TEST_F(OutcomeTest, ABoosterOutOfTimeFiresAndSpendsNothingUntilARevive) {
    struct Case {
        const char* name;
        BoosterType type;
        int held;
    };
    // The order matters: the first case ends by firing its auto-pack, so the last can start with
    // none held. The helper step below can add boosters but not take them away.
    const Case cases[] = {
        {"auto-pack held", BoosterType::AutoPack, 1},
        {"shuffle held", BoosterType::Shuffle, 1},
        {"time freeze held", BoosterType::TimeFreeze, 1},
        {"auto-pack with none held: no purchase popup", BoosterType::AutoPack, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (SceneId() == 0) Start(0);
        engine().Scenes().LoadScene("GamePlayScene");
        Settle();
        if (const int add = c.held - Data().GetBoostAmount(c.type); add > 0) Data().AddBooster(c.type, add, "");
        ASSERT_EQ(Data().GetBoostAmount(c.type), c.held);
        // Enough for the revive at 300, leaving 200, so any other purchase would show in the
        // coins.
        SetAmount("Coin", 500);
        MealController* released = ReleaseAsTheClockEnds();
        ASSERT_EQ(Info().Time, 0);
        ASSERT_TRUE(released && released->IsMoving());
        BoosterUI* booster = Booster(c.type);
        ASSERT_NE(booster, nullptr);
        // Pressed with the clock at 0 and the move still in flight, the gap in which the bar is up
        // but nothing may fire.
        Click(booster->btnClick.Get());
        auto* popup = ServiceLocator::Get<BuyBoosterPopup>();
        EXPECT_EQ(Data().GetBoostAmount(c.type), c.held);
        EXPECT_FALSE(popup->IsShown());
        EXPECT_FALSE(Info().IsFreeze);
        EXPECT_FALSE(Info().isUseBooster);
        StepSeconds(0.3);
        // An auto-pack that had fired would have brought the count to 6 and won the level.
        EXPECT_EQ(Orders().mealsComplete, 3) << "the move's dish alone";
        EXPECT_FALSE(Input().IsEndGame);
        ASSERT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime);
        Click(Lose().btnReviveTimeCoin.Get());
        ASSERT_EQ(Lose().Shown(), LosePopup::Panel::Hidden);
        EXPECT_EQ(Data().GetCoin(), 200) << "the revive alone was paid";
        // The same button again, now with time on the clock. It has to work, which shows that the
        // earlier press was held back by the clock and not by a bar left dead.
        Click(booster->btnClick.Get());
        if (c.held) {
            EXPECT_EQ(Data().GetBoostAmount(c.type), 0) << "fires once the revive has added time";
        } else {
            EXPECT_TRUE(popup->IsShown());
            Click(popup->btnClose.Get());
        }
    }
}

TEST_F(OutcomeTest, ALevelWonUnderAReviveOfferWithdrawsItUnpaid) {
    struct Case {
        const char* name;
        bool byClock;  // else the shipper's countdown
    };
    for (const Case& c : {Case{"revive time: the last piece held past the clock", true}, Case{"revive shipper", false}}) {
        SCOPED_TRACE(c.name);
        Reopen(0);
        ClearAllButTheLastDish();
        // Picks up the last burger and holds it over the middle grill's gap without letting go. A
        // held piece does not delay the offer, so the offer can open above it.
        Pointer().Press({39.6f, 500}).MoveTo({150, 500}).MoveTo({270, 500});
        while (!Pointer().Idle()) StepFrame();
        if (c.byClock) RunOut();
        else Lose().ShowReviveShipper();
        ASSERT_NE(Lose().Shown(), LosePopup::Panel::Hidden);
        // Read under the open offer and before the release, so that a payment by either the offer
        // or the win shows.
        const int coins = Data().GetCoin(), stars = Currency("Star").Value();
        Pointer().Release({270, 500});
        StepSeconds(0.3);
        ASSERT_EQ(Orders().mealsComplete, 6);
        EXPECT_TRUE(Input().IsEndGame) << "the win stands";
        EXPECT_EQ(Lose().Shown(), LosePopup::Panel::Hidden) << "the offer is withdrawn";
        // Asks for the panels directly, as a late caller could. A level that has been won must
        // turn both down.
        Lose().ShowFailed();
        Lose().ShowReviveTime();
        EXPECT_EQ(Lose().Shown(), LosePopup::Panel::Hidden) << "a won level opens no panel";
        // The win popup follows the last dish after about a second.
        StepSeconds(1.1);
        EXPECT_TRUE(Win().gameObject().ActiveSelf());
        EXPECT_EQ(Currency("Star").Value(), stars + Combo().Star) << "the win's stars alone";
        // The coins for the win are paid on leaving its popup, so at this point there must be no
        // change at all.
        EXPECT_EQ(Data().GetCoin(), coins) << "no consolation";
    }
}

TEST_F(OutcomeTest, ADishAfterTheFailedPanelHasPaidCountsForNothing) {
    Start(0);
    ClearAllButTheLastDish();
    // The last piece held past the clock, released under the offer, declined while it flies.
    Pointer().Press({39.6f, 500}).MoveTo({150, 500}).MoveTo({270, 500});
    while (!Pointer().Idle()) StepFrame();
    RunOut();
    ASSERT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime);
    // A held piece still belongs to its slot, so it can be fetched here and followed after its
    // release.
    MealController* last = Piece(0, 0);
    Pointer().Release({270, 500});
    // One frame starts the flight; more could let it land before the decline.
    StepFrame();
    Decline();
    ASSERT_EQ(Lose().Shown(), LosePopup::Panel::Failed);
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->IsMoving()) << "declined while the last piece flies";
    // Read after the decline, so the consolation stars are already in. From here on neither the
    // balance nor the combo may grow.
    const int stars = Currency("Star").Value(), combo = Combo().Star;
    StepSeconds(2);
    for (auto& slot : ServiceLocator::Get<GameMapUI>()->ListMachine.at(1)->Meals)
        EXPECT_EQ(slot.Get(), nullptr) << "the dish leaves the board";
    // The pieces leave the board, yet the count stays at 3 of 6 and the bar at half. Counting them
    // would finish a level that has already been paid out as lost.
    EXPECT_EQ(Orders().mealsComplete, 3);
    EXPECT_EQ(Info().txtMealRemain.Get()->Text(), "3/6");
    EXPECT_FLOAT_EQ(Orders().mealBarFillAmount->FillAmount(), 0.5f);
    EXPECT_EQ(Combo().Star, combo) << "no stars after they were paid";
    EXPECT_FALSE(Input().IsEndGame);
    EXPECT_FALSE(Win().gameObject().ActiveSelf());
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::Failed);
    EXPECT_EQ(Currency("Star").Value(), stars);
}

// The last burger tap-selected so that it flies back to its own slot as the
// clock runs out: the wait at 0 ends with that flight, whatever is tapped.
TEST_F(OutcomeTest, NoTapMovesTheSelectedPieceOnceTheClockHasRunOut) {
    struct Case {
        const char* name;
        Vec2 tap;
    };
    // The first spot is where the burger came from, the second is the gap that would complete the
    // last dish. Taps at either must neither restart the flight nor redirect it, or the offer
    // could be put off without end.
    const Case cases[] = {
        {"its own slot, every 10 frames", {39.6f, 500}},
        {"the middle grill's gap, where it makes the last dish", {270, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen(0);
        ClearAllButTheLastDish();
        MealController* burger = Piece(0, 0);
        JustBeforeTheLastTick(54);
        Pointer().Tap({39.6f, 500});
        while (!Pointer().Idle()) StepFrame();
        ASSERT_EQ(Input().currentSelectMeal.Get(), burger);
        // Steps to the frame in which the clock reaches 0; the check after it confirms that it did
        // so within 30 frames.
        for (int f = 0; f < 30 && Info().Time > 0; ++f) StepFrame();
        ASSERT_EQ(Info().Time, 0);
        ASSERT_TRUE(burger->IsMoving()) << "back to its slot as the clock runs out";
        const int offerAt = FramesUntilTheOffer(300, c.tap);
        EXPECT_NE(offerAt, -1);
        // The flight had begun before the clock ran out, so what is left of it is short. A larger
        // value would mean that the taps had stretched the wait.
        EXPECT_LE(offerAt, 13) << "the offer, once the flight under way at 0 has landed";
        EXPECT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime);
        EXPECT_EQ(Piece(0, 0), burger) << "still on its own slot";
        EXPECT_EQ(Orders().mealsComplete, 3);
        EXPECT_FALSE(Input().IsEndGame);
    }
}

// A booster fired in the clock's last second whose dish step comes after 0:
// the offer waits for it, and does not open when it wins the level.
TEST_F(OutcomeTest, TheReviveOfferWaitsForABoostersDishStillToCome) {
    struct Case {
        const char* name;
        BoosterType type;
        bool wins;
    };
    // The auto-pack serves the last dish after the clock has stopped and wins the level. The
    // shuffle just rearranges the pieces, so its check finds no dish and the offer has to follow.
    const Case cases[] = {
        {"auto-pack: the last dish served 0.16 s later", BoosterType::AutoPack, true},
        {"shuffle: the dish check once the covers lift", BoosterType::Shuffle, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen(0);
        // A case tops its booster up only when none is held, since the check is about when it
        // fires and not about the amount.
        if (Data().GetBoostAmount(c.type) <= 0) Data().AddBooster(c.type, 1, "");
        ClearAllButTheLastDish();
        JustBeforeTheLastTick(55);
        ASSERT_GT(Info().Time, 0);
        Click(Booster(c.type)->btnClick.Get());
        ASSERT_TRUE(Info().isUseBooster) << "fired in time";
        // Long enough to cover the booster's own steps and the offer after them. A result of -1
        // means that no panel opened in all that time.
        const int offerAt = FramesUntilTheOffer(150);
        EXPECT_EQ(Input().IsEndGame, c.wins);
        if (c.wins) {
            EXPECT_EQ(offerAt, -1) << "no offer before the win";
            StepSeconds(1.1);
            EXPECT_TRUE(Win().gameObject().ActiveSelf());
        } else {
            // The lower bound is what matters: an offer opening as the clock hit 0 would come long
            // before the shuffle had finished.
            EXPECT_GE(offerAt, 40) << "not before the check, 0.75 s after the firing";
            EXPECT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime);
        }
    }
}

// Between the last dish and the win popup the booster bar is still up.
TEST_F(OutcomeTest, NoBoosterFiresSellsOrSpendsOnceTheLevelIsWon) {
    struct Case {
        const char* name;
        int held;
        bool popupBeforeTheWin;
    };
    const Case cases[] = {
        {"held: not spent", 1, false},
        {"none held: no purchase popup", 0, false},
        {"none held, its purchase popup up as the last dish lands: closed unpaid", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen(0);
        const BoosterType type = BoosterType::TimeFreeze;
        // Adjusts in both directions, because the first case must leave its booster unspent and
        // the second then has to start with none.
        if (const int add = c.held - Data().GetBoostAmount(type); add > 0) Data().AddBooster(type, add, "");
        else if (add < 0) Data().UseBooster(type, -add, "");
        ASSERT_EQ(Data().GetBoostAmount(type), c.held);
        SetAmount("Coin", 500);
        ClearAllButTheLastDish();
        Pointer().Drag({39.6f, 500}, {270, 500}, 6);
        while (!Pointer().Idle()) StepFrame();
        auto* popup = ServiceLocator::Get<BuyBoosterPopup>();
        if (c.popupBeforeTheWin) {
            // Clicked while the last piece is still in flight, so the level is not yet won and the
            // purchase popup may open.
            Click(Booster(type)->btnClick.Get());
            ASSERT_TRUE(popup->IsShown());
        }
        StepSeconds(0.3);
        ASSERT_TRUE(Input().IsEndGame);
        if (!c.popupBeforeTheWin) Click(Booster(type)->btnClick.Get());
        // Should the popup still be up, this presses its coin button, so a sale after the win
        // would show as fewer coins or an extra booster.
        if (popup->IsShown()) Click(popup->btnCoin.Get());
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(Data().GetBoostAmount(type), c.held);
        EXPECT_EQ(Data().GetCoin(), 500);
        EXPECT_FALSE(Info().IsFreeze);
        EXPECT_FALSE(Info().isUseBooster);
        // Steps on to the win popup, which must come up with no purchase popup beside it.
        StepSeconds(1.1);
        EXPECT_TRUE(Win().gameObject().ActiveSelf());
        EXPECT_FALSE(popup->IsShown());
    }
}

}  // namespace
}  // namespace Emberlane
