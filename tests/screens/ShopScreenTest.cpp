/*
 * Runs a level with too few coins for a booster, follows the popup into the shop and buys a pack
 * there. The first half checks which packs are offered for the amounts held and what one purchase
 * does to both currencies. The second half raises the coins so that the remaining pack is offered
 * too, then checks how the labels fit. The two halves share one open shop, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/ui/ShowRewardPopup.h"
#include "features/FeaturesInstaller.h"
#include "features/shop/ui/ShopItemPackUI.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/booster/ShuffleBooster.h"
#include "tests/screens/LabelFit.h"
#include "tests/screens/ScreenTest.h"
#include "tests/support/BootedLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::Features::Shop::UI::ShopItemPackUI;

// The level with the meta features: the shop the booster popup opens when
// coins run short.
class ShopScreenTest : public Testing::BootedLevel<Zorvik::Platform::Testing::ScreenTest> {
protected:
    void InstallAbovePlay(Engine& e) override { FeaturesInstaller::Install(e); }
};

TEST_F(ShopScreenTest, TheBoosterPopupOpensTheShopWhenCoinsRunShort) {
    Start(1);
    // These amounts decide the rest: 40 coins are too few for the booster, which sends the player
    // to the shop, and 45 stars cover the StarCoins pack.
    SetAmount("Coin", 40);
    SetAmount("Star", 45);
    Info().StartCountDown();
    StepSeconds(0.5);
    Click(world().FindAllActive<ShuffleBooster>().at(0)->btnClick.Get());
    StepSeconds(0.3);
    auto* popup = ServiceLocator::Get<BuyBoosterPopup>();
    ASSERT_TRUE(popup->IsShown());
    Click(popup->btnCoin.Get());
    StepSeconds(0.3);
    auto* shop = popup->shopInGame.Get();
    ASSERT_TRUE(shop->ActiveSelf());
    std::string shown;
    // The argument true brings in inactive children as well, so the filter on ActiveSelf is what
    // picks the offered packs. Each name is followed by a space, hence the one at the end of the
    // expected text.
    for (auto* entry : shop->GetComponentsInChildren<ShopItemPackUI>(true))
        if (entry->gameObject().ActiveSelf()) shown += entry->gameObject().Name() + " ";
    EXPECT_EQ(shown, "CoinGift StarCoins ") << "the bundle's 500 coins are out of reach";
    for (auto& l : log.Lines()) if (l.level >= LogLevel::Warning) ADD_FAILURE() << l.text;
    Shot("shop-in-level");

    for (auto* entry : shop->GetComponentsInChildren<ShopItemPackUI>())
        if (entry->gameObject().Name() == "StarCoins") Click(entry->purchaseButton.Get());
    // The pack trades 30 stars for 300 coins: 40 + 300 = 340 and 45 - 30 = 15.
    EXPECT_EQ(Currency("Coin").Value(), 340);
    EXPECT_EQ(Currency("Star").Value(), 15);

    // With every pack in reach, each row's texts on one line.
    if (auto* rewards = Zorvik::Features::Rewards::ShowRewards::ShowRewardPopup::Instance()) rewards->Hide();
    // 600 coins bring the 500-coin bundle within reach.
    SetAmount("Coin", 600);
    SetAmount("Star", 45);
    // Inactive entries are refreshed too, since the bundle was hidden until now and has to
    // reappear.
    for (auto* entry : shop->GetComponentsInChildren<ShopItemPackUI>(true)) entry->UpdateUI();
    StepFrames(2);
    Shot("shop-every-pack");
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), *shop), "");
}

}  // namespace
}  // namespace Emberlane
