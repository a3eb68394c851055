/*
 * Exercises shop packs and the entries that sell them: paying, granting, counting grants in the
 * saved data and refusing with a toast. The first fixture builds its scene in code: a pack worth 5
 * stars goes onto a row with a button, and a test either taps that button or calls the pack
 * directly. Results are read from the balances, the pack's own count, the stored count and the
 * toasts on screen. Adverts come from a scripted local client that the tests drive from load to
 * end. Saved data outlives a restart, so in looping tests the order of cases and the pack names
 * matter. The second fixture boots a whole level and buys the shipped starter bundle there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sdk/ZKit.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "economy/ui/ShowRewardPopup.h"
#include "features/shop/BuyableItemPack.h"
#include "features/shop/FreeShopItemPack.h"
#include "features/shop/ui/PromoShopItemPackUI.h"
#include "features/shop/ui/ShopItemPackUI.h"
#include "features/shop/ui/WatchAdsItemPackUI.h"
#include "platform/ads/AdsMediation.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuild.h"
#include "services/ads/AdsService.h"
#include "services/notify/NotifyPopupTemplates.h"
#include "services/notify/Toast.h"
#include "features/FeaturesInstaller.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/player/BoosterType.h"
#include "tests/support/BootedLevel.h"
#include "tests/support/MetaWorld.h"
#include "tests/support/ShownToasts.h"
#include "tests/support/TwoInstalls.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Features::Rewards::ShowRewards::ShowRewardPopup;
using Features::Shop::BuyableItemPack;
using Features::Shop::FreeShopItemPack;
using Features::Shop::ShopItemPack;
using Features::Shop::UI::PromoShopItemPackUI;
using Features::Shop::UI::ShopItemPackUI;
using Features::Shop::UI::WatchAdsItemPackUI;
using Platform::LogCapture;
using Testing::MetaWorld;
using Utilities::Ads::AdsService;

constexpr const char* kPlacement = "shop_test";

// Packs made in code granting 5 stars, entries on a canvas, the local
// advert stand-in, the notices and the rewards popup.
class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        Platform::Log::SetEchoToStderr(false);
        Make();
    }
    // The echo setting is global to the process, so it is put back here; otherwise tests run after
    // this fixture would stay silent on stderr.
    ~ShopTest() override { Platform::Log::SetEchoToStderr(true); }

    // Fills the current engine from nothing, both at construction and after a restart. The notice
    // templates are registered before their manager is instantiated by key, and the advert client
    // is installed before AdsService is initialised on top of it. Each handle and pointer member
    // is assigned anew, so copies taken before a Restart no longer refer to what the fixture uses.
    void Make() {
        auto& e = world.engine();
        Utilities::NotifyPopup::NotifyPopupTemplates::Register(e);
        e.Instantiate(Utilities::NotifyPopup::NotifyPopupTemplates::kManager);
        popup = e.Instantiate(Features::Rewards::RewardPopupTemplates::kPopup);
        ads = &e.Service<Platform::AdsMediation>().Install(
            std::make_unique<Platform::LocalAdsClient>(e, Platform::AdsMode::Fill));
        AdsService::Initialize();
        // Initialisation takes some frames. The wait ends as soon as the client is ready, and the
        // limit of 120 keeps a client that never gets there from hanging the run.
        for (int i = 0; i < 120 && !ads->Initialised(); ++i) world.StepFrames(1);
        auto& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        Platform::RectTransform::Ensure(canvas).Place({0.5f, 0.5f}, {1080, 1920});
        canvas_ = Platform::Handle<Platform::GameObject>(canvas);
        entries_ = 0;
    }
    void Restart() {
        world.Restart();
        Make();
    }

    template <class Pack>
    std::shared_ptr<Pack> MakePack(const char* name) {
        // The reward is built on world.star as it stands at this call, so a pack belongs to the
        // world it was made in and tests make a new one after Restart.
        auto pack = std::make_shared<Pack>();
        pack->itemName = name;
        pack->description = "5 stars";
        pack->SetRewardItem({MetaWorld::Coins(world.star, 5)});
        return pack;
    }
    std::shared_ptr<BuyableItemPack> Buyable(int cost, const char* name = "Coin Pack") {
        auto pack = MakePack<BuyableItemPack>(name);
        pack->usedCurrency = "Coin";
        pack->cost = cost;
        return pack;
    }
    // ChangeValue takes a difference, not a target: going from 100 coins to 40 passes 40 - 100 =
    // -60. The result is exactly n whatever an earlier case left behind.
    void SetCoins(int n) { world.coin->ChangeValue(n - world.coin->Value()); }

    // Builds a row by hand and gives it the pack. The row starts inactive and nothing in here
    // switches it on, so a test that reads ActiveSelf afterwards sees the entry's own decision.
    // The button and price label are wired before SetItem, because that is the call that hands the
    // entry something to display.
    template <class Entry>
    Entry& MakeEntry(std::shared_ptr<ShopItemPack> pack) {
        auto& e = world.engine();
        auto& row = Platform::UiBuild::Child(e, "Entry", *canvas_.Get());
        row.SetActive(false);
        // Rows are 200 high and 250 apart: the first sits at 0, the second at -250. The gap of 50
        // keeps them from overlapping, so a tap on one entry's button cannot land on the other's.
        Platform::RectTransform::Ensure(row).Place({0.5f, 1}, {600, 200}, {0, -250.f * static_cast<float>(entries_++)});
        auto& entry = row.AddComponent<Entry>();
        auto& buy = Platform::UiBuild::Child(e, "Buy", row);
        Platform::RectTransform::Ensure(buy).Stretch();
        Platform::UiBuild::Fill(buy, nullptr, Platform::Color::White(), true);
        entry.purchaseButton = Platform::Handle<Platform::Button>(buy.AddComponent<Platform::Button>());
        auto& price = Platform::UiBuild::Child(e, "Price", row);
        entry.priceTxt = Platform::Handle<Platform::TextLabel>(
            &Platform::UiBuild::Label(price, "", 40, Platform::Color::White(), false));
        // Of the entry types used here, the advert one gets a placement; the constexpr test drops
        // the assignment when the template is built for the others.
        if constexpr (std::is_same_v<Entry, WatchAdsItemPackUI>) entry.placementId = kPlacement;
        entry.SetItem(std::move(pack));
        world.StepFrames(1);
        return entry;
    }

    std::vector<std::string> Toasts() { return Zorvik::Testing::ShownToasts(world.engine().GetWorld()); }
    bool RewardsShown() { return popup->ActiveSelf(); }
    // The player closes the rewards popup.
    void CloseRewards() {
        ShowRewardPopup::Instance()->Hide();
        world.StepFrames(1);
    }
    static int Saved(const std::string& name) {
        // The fallback of -1 tells a pack that has never stored a count from one that stored 0.
        return ZKit::SaveLoad::Load(ShopItemPack::kKeyPrefix + name, -1);
    }
    // Presses an advert entry and lets the advert end as told.
    void WatchAdvert(WatchAdsItemPackUI& entry, Platform::AdShowResult result, bool showFails = false) {
        // Starts from the script in force, so a fill setting chosen by a test is kept. showFails
        // is written on every call, so a failure scripted for one watch does not carry over into
        // the next.
        auto script = ads->ScriptFor(kPlacement);
        script.showFails = showFails;
        ads->Script(kPlacement, script);
        // The answer is dropped. The query is made ahead of the tap, and the 40 frames give an
        // advert time to be ready when the button is pressed.
        AdsService::CanShowAds(kPlacement);
        world.StepFrames(40);
        world.Tap(entry.purchaseButton.Get());
        world.StepFrames(2);
        // When the show is scripted to fail there is nothing on screen to finish, so the result
        // argument is ignored. The same holds if the press led to no advert at all.
        if (!showFails && ads->Showing()) ads->FinishShowing(result);
        world.StepFrames(3);
    }

    // Members are destroyed in reverse order, so the log capture, declared before the world,
    // covers the world's whole life including its teardown.
    LogCapture log;
    MetaWorld world;
    // Not owned: the client was handed over to AdsMediation, and Make replaces this pointer on
    // every restart.
    Platform::LocalAdsClient* ads = nullptr;
    Platform::Handle<Platform::GameObject> popup;
    Platform::Handle<Platform::GameObject> canvas_;
    int entries_ = 0;
};

TEST_F(ShopTest, ACoinPackWithEnoughAndTooFewCoins) {
    struct Case {
        const char* name;
        int coins;
        bool shown, bought;
        int coinsAfter, starsAfter, count;
    };
    // 99 coins are one short of the cost, so nothing moves. 100 is the boundary: the price may use
    // up the whole balance, 100 - 100 = 0, and 5 stars come in. The refused case has to run first,
    // because stars and the stored count survive Restart and would no longer read 0 and -1 after a
    // purchase.
    const std::vector<Case> cases = {
        {"too few", 99, false, false, 99, 0, 0},
        {"exactly the cost", 100, true, true, 0, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SetCoins(c.coins);
        auto pack = Buyable(100);
        EXPECT_EQ(pack->GetPricing(), "100 Coin");
        auto& entry = MakeEntry<ShopItemPackUI>(pack);
        EXPECT_EQ(entry.gameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(entry.priceTxt.Get()->Text(), "100 Coin");
        // Purchase is called on the pack rather than through a tap, since the entry is hidden in
        // the refused case and the pack must hold the price check by itself.
        EXPECT_EQ(pack->Purchase(), c.bought);
        EXPECT_EQ(world.coin->Value(), c.coinsAfter);
        EXPECT_EQ(world.star->Value(), c.starsAfter);
        EXPECT_EQ(pack->RewardCount(), c.count);
        EXPECT_EQ(Saved("Coin Pack"), c.bought ? 1 : -1);
        EXPECT_EQ(RewardsShown(), c.bought);
        EXPECT_EQ(Toasts(), c.bought ? std::vector<std::string>{} : std::vector<std::string>{"Not enough Coin"});
    }
}

// Two presses on an entry that can pay once: the second is refused with the toast.
TEST_F(ShopTest, TwoPressesPayOnce) {
    SetCoins(150);
    auto pack = Buyable(100);
    auto& entry = MakeEntry<ShopItemPackUI>(pack);
    world.Tap(entry.purchaseButton.Get());
    CloseRewards();
    // 150 - 100 leaves 50, less than the cost. The toast expected below shows that the press still
    // reaches the pack and is refused there, with the balance left at 50.
    world.Tap(entry.purchaseButton.Get());
    EXPECT_EQ(world.coin->Value(), 50);
    EXPECT_EQ(world.star->Value(), 5);
    EXPECT_EQ(pack->RewardCount(), 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Coin"});
}

// Another install's grants of a pack come in by a synchronisation: the
// pack counts on from them.
TEST_F(ShopTest, AGrantCountASynchronisationBringsInIsCountedOn) {
    Platform::Testing::TwoInstalls installs(world.engine());
    auto pack = MakePack<FreeShopItemPack>("Gift");
    pack->LoadData();
    ASSERT_TRUE(pack->Reward());
    // The local grant has stored a count of 1. Moving the clock on puts the other install's 3 at a
    // later time than that.
    world.clock().Advance(1);
    installs.Other().SetInt(std::string(ShopItemPack::kKeyPrefix) + "Gift", 3);
    installs.BringIn();
    EXPECT_EQ(pack->RewardCount(), 3);
    // 3 + 1 = 4 is stored. A pack that went on from the 1 it had counted itself would store 2 and
    // lose the other install's grants.
    ASSERT_TRUE(pack->Reward());
    EXPECT_EQ(Saved("Gift"), 4);
}

TEST_F(ShopTest, AFreePackIsAlwaysShownAndGrantsAtEveryPress) {
    auto pack = MakePack<FreeShopItemPack>("Gift");
    auto& entry = MakeEntry<ShopItemPackUI>(pack);
    EXPECT_TRUE(entry.gameObject().ActiveSelf());
    EXPECT_EQ(entry.priceTxt.Get()->Text(), "Free");
    world.Tap(entry.purchaseButton.Get());
    CloseRewards();
    world.Tap(entry.purchaseButton.Get());
    EXPECT_EQ(world.star->Value(), 10);
    EXPECT_EQ(Saved("Gift"), 2);
}

TEST_F(ShopTest, AnAdvertPackGrantsOnlyWhenItsOwnAdvertCompleted) {
    auto pack = MakePack<FreeShopItemPack>("Advert Gift");
    auto& entry = MakeEntry<WatchAdsItemPackUI>(pack);
    // Shares the placement but is never tapped. It would pick up a grant if completions went to
    // every entry on the placement.
    auto& other = MakeEntry<WatchAdsItemPackUI>(MakePack<FreeShopItemPack>("Other Gift"));
    struct Case {
        const char* name;
        Platform::AdShowResult result;
        bool showFails;
        int stars;
    };
    // There is no Restart between these cases, so the star figures are running totals and the
    // completed case must come last. The failing case carries Completed on purpose: that result is
    // never delivered, because the advert never shows.
    const Case cases[] = {{"skipped", Platform::AdShowResult::Skipped, false, 0},
                          {"failed to show", Platform::AdShowResult::Completed, true, 0},
                          {"completed", Platform::AdShowResult::Completed, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchAdvert(entry, c.result, c.showFails);
        EXPECT_EQ(world.star->Value(), c.stars);
    }
    EXPECT_EQ(other.Item()->RewardCount(), 0) << "the other entry on the placement did not ask";
    // Reports a completion while no entry is waiting for one, the granted request having been used
    // up, so the total has to stay at 5.
    AdsService::ForceComplete(kPlacement);
    world.StepFrames(2);
    EXPECT_EQ(world.star->Value(), 5) << "a completion nobody here asked for";
    EXPECT_EQ(pack->RewardCount(), 1);
}

// Two entries on one placement, as the level's shop panel and the refill
// popup's are: however the first one's advert ends without completing, a
// full watch in the second grants once, there.
TEST_F(ShopTest, OneAdvertGrantsOnlyTheEntryThatAskedForIt) {
    auto setFill = [this](bool fill) {
        auto script = ads->ScriptFor(kPlacement);
        script.fill = fill;
        ads->Script(kPlacement, script);
    };
    struct Case {
        const char* name;
        std::function<void(WatchAdsItemPackUI&)> endFirst;
    };
    // The table is built once but its lambdas run after a Restart. They reach the client through
    // the fixture at call time, so they script the one Make installed last.
    const std::vector<Case> cases = {
        {"closed early", [this](WatchAdsItemPackUI& e) { WatchAdvert(e, Platform::AdShowResult::Skipped); }},
        {"failed to show",
         [this](WatchAdsItemPackUI& e) { WatchAdvert(e, Platform::AdShowResult::Completed, true); }},
        {"not ready",
         [&](WatchAdsItemPackUI& e) {
             // Without fill the tap finds no advert and shows the network toast. Fill is restored
             // before the long wait, so the second entry has an advert to watch.
             setFill(false);
             world.Tap(e.purchaseButton.Get());
             EXPECT_EQ(Toasts(), std::vector<std::string>{AdsService::kNetworkErrorToast});
             setFill(true);
             world.StepFrames(360);  // the failed load is retried
         }},
        {"its panel hid while it showed",
         [this](WatchAdsItemPackUI& e) {
             // These are the steps of WatchAdvert written out, because the row has to be hidden
             // between the advert's start and its end.
             AdsService::CanShowAds(kPlacement);
             world.StepFrames(40);
             world.Tap(e.purchaseButton.Get());
             world.StepFrames(2);
             ASSERT_TRUE(ads->Showing());
             e.gameObject().SetActive(false);
             ads->FinishShowing(Platform::AdShowResult::Completed);
             world.StepFrames(3);
             // The row is back before the second entry's watch. Had it kept its request, that
             // completion would pay both entries, giving 10 stars instead of 5.
             e.gameObject().SetActive(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Stored counts survive Restart, so each case names its pack after itself. Under one
        // shared name the second case would already start from a count of 1.
        auto pack = MakePack<FreeShopItemPack>(c.name);
        auto& first = MakeEntry<WatchAdsItemPackUI>(pack);
        auto& second = MakeEntry<WatchAdsItemPackUI>(pack);
        // Stars earned in earlier cases survive as well, so the checks compare with this starting
        // balance.
        const int stars = world.star->Value();
        c.endFirst(first);
        EXPECT_EQ(world.star->Value(), stars);
        WatchAdvert(second, Platform::AdShowResult::Completed);
        EXPECT_EQ(world.star->Value(), stars + 5);
        EXPECT_EQ(pack->RewardCount(), 1);
        EXPECT_EQ(Saved(c.name), 1);
    }
}

// The advert entry checks the price before it asks for the advert.
TEST_F(ShopTest, AnAdvertEntryThatCannotPayAsksForNoAdvert) {
    SetCoins(100);
    auto pack = Buyable(100);
    auto& entry = MakeEntry<WatchAdsItemPackUI>(pack);
    ASSERT_TRUE(entry.gameObject().ActiveSelf());
    // The coins drop only once the entry is up: one made with 40 coins would have been hidden, and
    // there would be no button to tap.
    SetCoins(40);
    AdsService::CanShowAds(kPlacement);
    world.StepFrames(40);
    // An advert has been given time to load, so a missing show comes from the price check and not
    // from a lack of adverts. The count is compared with itself before the tap, which needs no
    // assumption about earlier shows.
    const int shows = ads->CountOf(std::string("Show ") + kPlacement);
    world.Tap(entry.purchaseButton.Get());
    EXPECT_EQ(ads->CountOf(std::string("Show ") + kPlacement), shows);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Coin"});
    EXPECT_EQ(world.coin->Value(), 40);
}

TEST_F(ShopTest, GrantCountersAfterARestart) {
    auto pack = MakePack<FreeShopItemPack>("Bundle");
    ASSERT_TRUE(pack->Purchase());
    Restart();

    struct Case {
        const char* name;
        std::function<void()> store;
        bool loadPass;
        int count;
        bool promoShown;
    };
    // The first two cases read the count of 1 stored by the purchase above, and the last two
    // overwrite it. With no Restart in the loop, they have to stay in this order. A count that
    // cannot be used reads as 0, which brings the promo part back as if the pack had never been
    // granted.
    const std::vector<Case> cases = {
        {"read by the load pass", [] {}, true, 1, false},
        {"read on first use", [] {}, false, 1, false},
        {"damaged", [] { ZKit::SaveLoad::Save(std::string(ShopItemPack::kKeyPrefix) + "Bundle", "x"); }, true, 0, true},
        {"below 0", [] { ZKit::SaveLoad::Save(std::string(ShopItemPack::kKeyPrefix) + "Bundle", -3); }, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.store();
        auto again = MakePack<FreeShopItemPack>("Bundle");
        if (c.loadPass) again->LoadData();
        auto& entry = MakeEntry<PromoShopItemPackUI>(again);
        auto& promo = Platform::UiBuild::Child(world.engine(), "Promo", entry.gameObject());
        entry.promoPart = Platform::Handle<Platform::GameObject>(promo);
        // MakeEntry already set the item, but promoPart was not assigned then. Setting it again
        // lets the entry apply the count to the promo part.
        entry.SetItem(again);
        EXPECT_EQ(again->RewardCount(), c.count);
        EXPECT_EQ(promo.ActiveSelf(), c.promoShown);
    }
}

// The shipped shop in the level, over the whole game.
class ShopInLevelTest : public Testing::BootedLevel<Platform::Testing::EngineTest> {
protected:
    void InstallAbovePlay(Platform::Engine& e) override { FeaturesInstaller::Install(e); }
    // Opens the level's shop, as the booster popup does when coins run short.
    ShopItemPackUI* OpenShopAt(const std::string& entry) {
        // Takes the panel from the popup's own handle, so the tests open the same shop as the game
        // does. The result is null if no entry has the name, which callers must check.
        auto* shop = ServiceLocator::Get<BuyBoosterPopup>()->shopInGame.Get();
        shop->SetActive(true);
        StepFrames(3);
        for (auto* e : shop->GetComponentsInChildren<ShopItemPackUI>(true))
            if (e->gameObject().Name() == entry) return e;
        return nullptr;
    }
    static bool RewardsShown() { return ShowRewardPopup::Instance()->gameObject().ActiveSelf(); }
    std::vector<std::string> Toasts() { return Zorvik::Testing::ShownToasts(world()); }
};

// The starter bundle while one of its boosters is at the inventory's cap:
// no coins are taken, no grant is counted and nothing is shown as granted;
// one toast names the booster. With room again it sells.
TEST_F(ShopInLevelTest, TheStarterBundleTakesNoCoinsWhileABoosterIsAtItsCap) {
    Start(1, [this] { Data().AddBooster(BoosterType::Shuffle, 999, ""); });
    SetAmount("Coin", 600);
    auto* bundle = OpenShopAt("StarterBundle");
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(bundle->Item(), nullptr);
    ASSERT_TRUE(bundle->gameObject().ActiveSelf());
    const std::string key = bundle->Item()->SaveKey();
    const BoosterType all[] = {BoosterType::AutoPack, BoosterType::Shuffle, BoosterType::TimeFreeze,
                               BoosterType::Defrost};

    // 600 coins cover the bundle, which costs 500 as the later drop to 100 shows. The refusal can
    // therefore only come from the full Shuffle stock, and it must hold back the other three
    // boosters too.
    Click(bundle->purchaseButton.Get());
    EXPECT_EQ(Currency("Coin").Value(), 600);
    EXPECT_EQ(bundle->Item()->RewardCount(), 0);
    EXPECT_EQ(ZKit::SaveLoad::Load(key, -1), -1);
    EXPECT_FALSE(RewardsShown());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You can't hold more Shuffle"});
    // Gives a late grant time to show up in the amounts below, and lets the first toast run out,
    // since the list of toasts must be empty after the sale.
    StepSeconds(2.5);
    for (auto type : all) EXPECT_EQ(Data().GetBoostAmount(type), type == BoosterType::Shuffle ? 999 : 0);

    // Spends all 999, so every booster starts from 0 and the sale leaves exactly 2 of each.
    ASSERT_TRUE(Data().UseBooster(BoosterType::Shuffle, 999, ""));
    Click(bundle->purchaseButton.Get());
    EXPECT_EQ(Currency("Coin").Value(), 100);
    EXPECT_EQ(bundle->Item()->RewardCount(), 1);
    EXPECT_EQ(ZKit::SaveLoad::Load(key, -1), 1);
    EXPECT_TRUE(RewardsShown());
    EXPECT_EQ(Toasts(), std::vector<std::string>{});
    for (auto type : all) EXPECT_EQ(Data().GetBoostAmount(type), 2);
}

}  // namespace
}  // namespace Emberlane
