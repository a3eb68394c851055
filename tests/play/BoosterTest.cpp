/*
 * Runs the boosters in a booted game, mostly through their buttons and the purchase popup, and
 * checks the board, the held counts, the coins, the clocks and the analytics lines that result.
 * StartOn boots the game once and after that only reloads the level scene, so inventory and coins
 * carry over between the cases of a loop and have to be set again. Scene objects do not carry
 * over, which is why boosters and grills are looked up after each StartOn. The log also keeps
 * growing, so analytics checks count from a size noted before the press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/board/GameMapUI.h"
#include "play/booster/AutoPackBoosterUI.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/booster/DefrostBooster.h"
#include "play/booster/ShuffleBooster.h"
#include "play/booster/TimeFreezeBooster.h"
#include "play/dish/MenuOrderController.h"
#include "play/shipper/CustomerOrder.h"
#include "services/ads/AdsService.h"
#include "services/analytics/Analytics.h"
#include "tests/support/BootedLevel.h"
#include "tests/support/CustomLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Testing::CustomLevel;
using Zorvik::Utilities::Ads::AdsService;
using T = GrillMachineType;

class BoosterTest : public Testing::BootedLevel<Zorvik::Platform::Testing::EngineTest> {
protected:
    // The game on `level`; once started, the level scene again on it.
    void StartOn(LevelData level, std::function<void()> prepare = {}) {
        // Start boots the engine and can be used only for the first level. Later calls swap the
        // level data, run the preparation and load the scene again, in that order, so the new
        // scene already finds both in place.
        if (started_) {
            // Overwrites the data of every level it is handed, so it does not matter which level
            // number the game opens.
            TweakLevels([=](LevelData& l) { l = level; });
            if (prepare) prepare();
            engine().Scenes().LoadScene("GamePlayScene");
            StepFrames(3);
            return;
        }
        started_ = true;
        Start(0, [=] {
            TweakLevels([=](LevelData& l) { l = level; });
            if (prepare) prepare();
        });
    }
    bool started_ = false;
    template <class B>
    B& Booster() {
        // Takes the first active instance; at() throws if there is none, instead of handing back a
        // bad reference.
        return *world().template FindAllActive<B>().at(0);
    }
    BuyBoosterPopup& Popup() { return *ServiceLocator::Get<BuyBoosterPopup>(); }
    GrillMachineUI& Grill(int i) { return *ServiceLocator::Get<GameMapUI>()->ListMachine.at(i).Get(); }
    // Each slot's kind (0 for none) and ice, then each plate position, top plate first.
    static std::vector<int> Contents(GrillMachineUI& g) {
        std::vector<int> out;
        // Packs kind and ice into one number: a 3 under three layers reads 33, an empty slot 0.
        // Plate ids are added as stored, so a lost hidden or frozen mark shows up as a difference
        // too.
        for (auto& m : g.Meals) out.push_back(m ? m->IdMeal * 10 + m->BreakFreezeTimes() : 0);
        for (auto it = g.StackPlate.rbegin(); it != g.StackPlate.rend(); ++it)
            for (int id : (*it)->GetMealData()->meals) out.push_back(id);
        return out;
    }
    // Kind -> copies over the open grills.
    std::map<int, int> OpenKinds() {
        std::map<int, int> kinds;
        // Ids are reduced to kinds because a shuffle moves kinds between positions while the
        // hidden or frozen form stays put. Comparing raw ids would report a change where none of
        // the copies was lost.
        for (int id : ShuffleBooster::Gather()) ++kinds[MealId::Kind(id)];
        return kinds;
    }
    void Press(BoosterUI& b) { Click(b.btnClick.Get()); }
    // Returns the spending lines of the whole run, oldest first. Earlier cases are included, so
    // callers compare with a count taken beforehand or look at the last line.
    std::vector<std::string> Sinks() {
        std::vector<std::string> out;
        for (auto& l : log.Lines())
            if (l.text.rfind("[Analytics] Sink", 0) == 0) out.push_back(l.text);
        return out;
    }
    int Served() { return ServiceLocator::Get<MenuOrderController>()->mealsComplete; }
    bool BadgeShows(BoosterUI& b, int count) {
        // The amount and the add button exclude each other: a count above 0 shows the first, 0
        // shows the second. The text must match even at 0, when the amount is hidden.
        return b.amountGO.Get()->ActiveSelf() == (count > 0) && b.btnAdd.Get()->ActiveSelf() == (count <= 0) &&
               b.txtAmount.Get()->Text() == std::to_string(count);
    }
    // A locked grill, a frozen piece and a hidden plate position on open grills.
    static LevelData Mixed() {
        return CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1, 2, 1003}, {-2, 3, 0}}),
                                   CustomLevel::Machine(T::Match3, {{3, 1, 2}, {1, 0, 0}}),
                                   CustomLevel::Machine(T::WatchAds, {{4, 4, 1004}, {5, 5, 5}})});
    }
};

TEST_F(BoosterTest, ShuffleRedrawsOnlyOpenGrillsKeepingFormsAndCounts) {
    StartOn(Mixed());
    // The open grills of Mixed() carry three each of the kinds 1, 2 and 3, spread over slots and
    // plates. The totals must survive each shuffle, wherever the copies go.
    const auto kinds = OpenKinds();
    const auto locked = Contents(Grill(2));
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // Fixed seeds make a failing draw repeatable; three of them make it unlikely that a wrong
        // shuffle passes by luck.
        Random::Seed(seed);
        ASSERT_TRUE(Booster<ShuffleBooster>().OnTrigger());
        EXPECT_EQ(OpenKinds(), kinds);
        EXPECT_EQ(Contents(Grill(2)), locked) << "the locked grill is untouched";
        EXPECT_EQ(Grill(0).Meals[2]->BreakFreezeTimes(), 3) << "ice stays where it was";
        EXPECT_LT(Grill(0).StackPlate.back()->GetMealData()->meals[0], 0) << "a hidden position stays hidden";
        // Lets this shuffle run its course before the next one is triggered on the same board.
        StepSeconds(1.1);
    }
}

TEST_F(BoosterTest, AShuffleThatLeavesThreeOfAKindFormsTheDish) {
    // The open grill holds nothing but 1s, so any draw gives 1, 1, 1 and no seed is needed. The 3s
    // on the locked grill must not be served, which keeps the total at 3.
    StartOn(CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1, 1, 1}}),
                                CustomLevel::Machine(T::WatchAds, {{3, 3, 3}})}));
    ASSERT_TRUE(Booster<ShuffleBooster>().OnTrigger());
    EXPECT_EQ(Served(), 0) << "not under the cover";
    StepSeconds(ShuffleBooster::kCoverSeconds + 0.05);
    EXPECT_EQ(Served(), 3);
}

TEST_F(BoosterTest, DefrostThawsEveryGrillAndChecksItsDish) {
    struct Case {
        const char* name;
        LevelData level;
        bool acts;
        int served;
    };
    // A lock does not keep the defrost out: the thawed 1, 1, 1 on the advert grill is served while
    // the grill is still closed. Ice in plates does not count, so the last level gives the booster
    // nothing to do.
    const Case cases[] = {
        {"locked grill", CustomLevel::Level({CustomLevel::Machine(T::Match3, {{2, 3, 0}}),
                                             CustomLevel::Machine(T::WatchAds, {{1001, 1, 1}})}),
         true, 3},
        {"open grill", CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1001, 1, 1001}})}), true, 3},
        {"only plates frozen", CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1, 2, 3}, {1001, 0, 0}})}), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(c.level);
        auto& defrost = Booster<DefrostBooster>();
        EXPECT_EQ(defrost.CanTrigger(), c.acts);
        EXPECT_EQ(defrost.OnTrigger(), c.acts);
        StepFrames(2);
        EXPECT_EQ(Served(), c.served);
        for (auto& g : ServiceLocator::Get<GameMapUI>()->ListMachine)
            for (auto& m : g->Meals)
                if (m) EXPECT_EQ(m->BreakFreezeTimes(), 0);
    }
}


TEST_F(BoosterTest, AHeldBoosterFiresAndSpendsOneOnlyWhenItActs) {
    struct Case {
        const char* name;
        LevelData level;
        bool acts;
    };
    const Case cases[] = {
        {"ice on a grill", CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1001, 2, 3}})}), true},
        {"ice only in plates", CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1, 2, 3}, {1001, 0, 0}})}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds the difference to 2 and not a plain 2, because the inventory outlives the scene.
        // After the first case has spent one, 2 - 1 = 1 is added and the second case starts from 2
        // again.
        StartOn(c.level, [this] { Data().AddBooster(BoosterType::Defrost, 2 - Data().GetBoostAmount(BoosterType::Defrost), ""); });
        Info().ActiveBooster();
        auto& defrost = Booster<DefrostBooster>();
        EXPECT_TRUE(BadgeShows(defrost, 2));
        const auto sinks = Sinks().size();
        int ran = 0;
        defrost.ActionOnClick = [&ran] { ++ran; };
        Press(defrost);
        EXPECT_EQ(ran, 1) << "the click's action runs either way";
        EXPECT_EQ(Data().GetBoostAmount(BoosterType::Defrost), c.acts ? 1 : 2);
        EXPECT_TRUE(BadgeShows(defrost, c.acts ? 1 : 2));
        // The Sink line belongs to the spending, so a press that does nothing must leave neither a
        // lower count nor a line in the log.
        EXPECT_EQ(Sinks().size() - sinks, c.acts ? 1u : 0u);
        if (c.acts) EXPECT_EQ(Sinks().back(), "[Analytics] Sink Defrost - 1 - Inventory - 1");
        EXPECT_EQ(Info().isUseBooster, c.acts);
        EXPECT_FALSE(Popup().IsShown());
    }
}

TEST_F(BoosterTest, BuyingWithCoinsPaysAtThePressThenFires) {
    struct Case {
        int coins;
        bool bought;
    };
    // The price is 100. Exactly 100 is enough and leaves 0, 250 leaves 150, and 99 stays 99: the
    // popup remains open, the shop appears and the clock stays paused.
    const Case cases[] = {{100, true}, {250, true}, {99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        StartOn(Mixed());
        Info().ActiveBooster();
        auto& shuffle = Booster<ShuffleBooster>();
        ASSERT_EQ(Data().GetBoostAmount(BoosterType::Shuffle), 0);
        // Opens the popup with plenty of coins, so a balance remembered from that moment would
        // wrongly let the 99 case through.
        SetAmount("Coin", 500);
        Press(shuffle);
        ASSERT_TRUE(Popup().IsShown());
        EXPECT_TRUE(Info().IsPauseTime());
        EXPECT_EQ(Popup().txtDescription.Get()->Text(), "READJUST ALL SKEWER POSITIONS");
        SetAmount("Coin", c.coins);  // the balance at the press counts
        const auto sinks = Sinks().size();
        const auto before = Contents(Grill(0));
        Click(Popup().btnCoin.Get());
        EXPECT_EQ(Data().GetCoin(), c.bought ? c.coins - 100 : c.coins);
        EXPECT_EQ(Popup().IsShown(), !c.bought);
        EXPECT_EQ(Popup().shopInGame.Get()->ActiveSelf(), !c.bought);
        EXPECT_EQ(Info().IsPauseTime(), !c.bought);
        if (c.bought) {
            // A purchase writes two lines in this order: the coins spent, then the booster used.
            // The booster is used up at once, so the held count never leaves 0.
            const std::vector<std::string> want{"[Analytics] Sink Coin - 100 - Shuffle - 1",
                                                "[Analytics] Sink Shuffle - 1 - UseCoin - 1"};
            const auto all = Sinks();
            EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(sinks), all.end()), want);
            EXPECT_EQ(Grill(0).coverShufferGO.Get()->ActiveSelf(), true) << "the shuffle fired";
        }
        EXPECT_EQ(Data().GetBoostAmount(BoosterType::Shuffle), 0) << "a bought booster is never held";
        EXPECT_TRUE(BadgeShows(shuffle, 0));
        Popup().shopInGame.Get()->SetActive(false);
        StepSeconds(1);
    }
}

TEST_F(BoosterTest, BuyingWithAnAdvertFiresOnlyOnItsCompletion) {
    StartOn(Mixed());
    Info().ActiveBooster();
    auto& shuffle = Booster<ShuffleBooster>();
    const int coins = Data().GetCoin();
    Press(shuffle);
    Click(Popup().btnWatchAds.Get());
    // If the second press added a wait instead of replacing it, one completion would fire the
    // shuffle twice and leave two Sink lines.
    Click(Popup().btnWatchAds.Get());  // a second press replaces the wait
    StepFrames(3);
    ASSERT_TRUE(Ads().Showing().has_value());
    Ads().FinishShowing(AdShowResult::Skipped);
    StepSeconds(1);
    EXPECT_TRUE(Popup().IsShown()) << "a skipped advert pays nothing and fires nothing";
    EXPECT_FALSE(Grill(0).coverShufferGO.Get()->ActiveSelf());
    // A completion counts only for the placement that was asked for; the popup must go on waiting
    // after this one.
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsMoreTime);
    EXPECT_TRUE(Popup().IsShown()) << "another placement's completion";
    const auto sinks = Sinks().size();
    // The wait has outlasted the skipped advert, so the first completion fires the shuffle and
    // closes the popup. The second finds nothing waiting and must have no effect.
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsBuyBooster);
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsBuyBooster);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_FALSE(Info().IsPauseTime());
    EXPECT_TRUE(Grill(0).coverShufferGO.Get()->ActiveSelf());
    EXPECT_EQ(Sinks().size() - sinks, 1u) << "fired once";
    EXPECT_EQ(Sinks().back(), "[Analytics] Sink Shuffle - 1 - WatchAds - 1");
    EXPECT_EQ(Data().GetCoin(), coins);
}

// The popup's icon takes the size of the booster's picture: the shipped
// 128-pixel pictures, or a picture of another shape.
TEST_F(BoosterTest, ThePopupIconTakesItsPicturesNativeSize) {
    StartOn(Mixed());
    Info().ActiveBooster();
    Popup().sprShuffle = Sprite::Shape("wide", SpriteSource::Shape::Rect, {64, 32});
    struct Case {
        const char* name;
        std::function<BoosterUI&()> button;
        Vec2 size;
    };
    // The sizes differ between the cases, so an icon that kept its earlier size would be caught.
    // The lambdas state their return type because a deduced one would drop the reference and try
    // to return a copy of the booster.
    const Case cases[] = {
        {"a wide picture", [this]() -> BoosterUI& { return Booster<ShuffleBooster>(); }, {64, 32}},
        {"the shipped picture", [this]() -> BoosterUI& { return Booster<TimeFreezeBooster>(); }, {128, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.button());
        ASSERT_TRUE(Popup().IsShown());
        Image* icon = Popup().imgIcon.Get();
        EXPECT_EQ(icon->GetSprite()->PixelSize(), c.size);
        EXPECT_EQ(icon->GetRectTransform()->Size(), c.size);
        Click(Popup().btnClose.Get());
    }
}

TEST_F(BoosterTest, NothingIsPaidWhileTheBoosterCannotAct) {
    // The only ice is in a plate, which the defrost cannot reach, so both ways of paying have to
    // be turned down before anything is taken.
    StartOn(CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1, 2, 3}, {1001, 0, 0}})}));
    Info().ActiveBooster();
    auto& defrost = Booster<DefrostBooster>();
    SetAmount("Coin", 300);
    Press(defrost);
    ASSERT_TRUE(Popup().IsShown());
    Click(Popup().btnCoin.Get());
    EXPECT_EQ(Data().GetCoin(), 300);
    EXPECT_TRUE(Popup().txtRefused.Get()->gameObject().ActiveSelf());
    Click(Popup().btnWatchAds.Get());
    StepFrames(3);
    EXPECT_FALSE(Ads().Showing().has_value()) << "no advert for a booster with nothing to do";
    Click(Popup().btnClose.Get());
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_FALSE(Info().IsPauseTime());

    // An advert whose reward comes when the booster can no longer act keeps it held.
    Grill(0).Meals[0]->SetBreakFreezeTimes(3);
    Press(defrost);
    Click(Popup().btnWatchAds.Get());
    // The ice put on above got the advert accepted; taking it away now leaves the booster nothing
    // to do when the reward arrives. The reward is then stored, and the held count goes from 0 to
    // 1.
    Grill(0).Meals[0]->SetBreakFreezeTimes(0);
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsBuyBooster);
    EXPECT_EQ(Data().GetBoostAmount(BoosterType::Defrost), 1);
    EXPECT_TRUE(BadgeShows(defrost, 1));
}

TEST_F(BoosterTest, TimeFreezeHoldsBothClocksForThirtySeconds) {
    struct Case {
        float timeLeft;
        bool warnAfter;
    };
    // The values lie on either side of the 30 s at which the warning belongs on screen. When the
    // freeze ends the warning must return at 25 s left, but not at 100 s.
    const Case cases[] = {{100, false}, {25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeLeft);
        LevelData level = CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1, 2, 3}, {1, 2, 3}})}, true);
        level.timePlay = c.timeLeft;
        StartOn(level, [this] { Data().AddBooster(BoosterType::TimeFreeze, 1, ""); });
        Info().StartCountDown();
        auto* shipper = ServiceLocator::Get<CustomerOrder>();
        // Completing four meals brings up the shipper, whose countdown is the second clock the
        // freeze has to hold.
        for (int i = 0; i < 4; ++i) shipper->CompleteMeal(9);
        StepSeconds(1.05);
        ASSERT_TRUE(shipper->isShow());
        if (c.timeLeft <= 30) Info().TimeOverFX.Get()->SetActive(true);
        auto& freeze = Booster<TimeFreezeBooster>();
        Press(freeze);
        // Read right after the press, so the equality checks below allow no tick at all during the
        // freeze.
        const float clock = Info().Time, countdown = shipper->timeAppear;
        EXPECT_TRUE(freeze.freezeUI.Get()->ActiveSelf());
        EXPECT_FALSE(Info().TimeOverFX.Get()->ActiveSelf());
        EXPECT_FALSE(freeze.btnClick.Get()->Interactable());
        // 29.5 s is still inside the freeze; the 0.6 s that follow bring the total to 30.1 s, just
        // past its end.
        StepSeconds(29.5);
        EXPECT_EQ(Info().Time, clock);
        EXPECT_EQ(shipper->timeAppear, countdown);
        StepSeconds(0.6);
        EXPECT_FALSE(freeze.freezeUI.Get()->ActiveSelf());
        EXPECT_EQ(Info().TimeOverFX.Get()->ActiveSelf(), c.warnAfter);
        // Gives both clocks time to move again, so the checks prove that they resume and not just
        // that the overlay has gone.
        StepSeconds(1.1);
        EXPECT_LT(Info().Time, clock);
        EXPECT_LT(shipper->timeAppear, countdown);
        EXPECT_TRUE(freeze.btnClick.Get()->Interactable());
    }
}

TEST_F(BoosterTest, TheBadgeShowsTheHeldCountAfterARestart) {
    StartOn(Mixed(), [this] { Data().AddBooster(BoosterType::AutoPack, 3, ""); });
    EXPECT_EQ(Booster<ShuffleBooster>().btnAdd.Get()->ActiveSelf(), true);
    auto& pack = *world().template FindAllActive<AutoPackBoosterUI>().at(0);
    EXPECT_TRUE(BadgeShows(pack, 3));
    Data().AddBooster(BoosterType::AutoPack, 1, "");
    engine().Scenes().LoadScene("GamePlayScene");
    StepFrames(3);
    // Looks the button up again, because the earlier reference belongs to the scene that was
    // replaced. 3 held at the start and 1 added before the reload make 4.
    EXPECT_TRUE(BadgeShows(*world().template FindAllActive<AutoPackBoosterUI>().at(0), 4));
}

// A held count that changes behind the bar (a grant, or the inventory
// restored from a record a synchronisation brought in) shows at once.
TEST_F(BoosterTest, TheBadgeKeepsUpWithTheInventory) {
    StartOn(Mixed());
    auto& shuffle = Booster<ShuffleBooster>();
    ASSERT_TRUE(BadgeShows(shuffle, 0));
    Data().AddBooster(BoosterType::Shuffle, 2, "");
    // No frame is stepped after the grant, so the badge has to follow the inventory change itself
    // and not a later update.
    EXPECT_TRUE(BadgeShows(shuffle, 2));
}

}  // namespace
}  // namespace Emberlane
