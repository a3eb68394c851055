/*
 * Offers two ways back into the level, by coins or by a rewarded advert, and both end in
 * LoadLevel. They meet at the scene's SceneExit: the one that claims it first loads the scene, and
 * the other finds it claimed and stops. Enabling the popup starts the routine that refreshes the
 * heart label, and disabling it drops a pending advert wait.
 */
#include "play/refill/RefillHeartPopup.h"

#include <memory>

#include "core/sdk/GameConstants.h"
#include "economy/currency/GameCurrencyManager.h"
#include "platform/object/GameObject.h"
#include "play/level/PreloadManager.h"
#include "play/outcome/SceneExit.h"
#include "play/player/UserDataHandler.h"
#include "services/ads/AdsService.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::Utilities::Ads::AdsService;

void RefillHeartPopup::OpenOverLevelPopup() {
    gameObject().SetActive(true);
    AdsService::HideBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false);
    OnClose = [] { AdsService::ShowBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false); };
}

void RefillHeartPopup::Awake() {
    BindClick(*this, btnFillByCoin.Get(), [this] { FillByCoin(); });
    BindClick(*this, btnFillByWatchAds.Get(), [this] { FillByWatchAds(); });
    BindClick(*this, btnClose.Get(), [this] { TriggerClose(); });
}

void RefillHeartPopup::OnEnable() { StartRoutine(ShowHearts()); }

void RefillHeartPopup::OnDisable() { adWait_.Dispose(); }

P::Routine RefillHeartPopup::ShowHearts() {
    std::shared_ptr<Zorvik::Features::GameCurrency> hearts;
    if (!Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName("Heart", hearts) || !hearts) co_return;
    while (true) {
        if (auto* text = txtCurrentHeart.Get()) text->SetPlainText(std::to_string(hearts->Value()));
        co_await P::Wait::Seconds(1);
    }
}

void RefillHeartPopup::FillByCoin() {
    if (SceneExit::Of(engine()).Claimed()) return;
    IUserData& data = UserDataHandlers::CurrentHandler();
    // With 799 coins the press opens the shop and takes nothing; from 800 it goes on to pay.
    if (data.GetCoin() < kPrice) {
        if (auto* shop = shopPopup.Get()) shop->SetActive(true);
        return;
    }
    // Payment comes before the claim, so a refused payment leaves the scene exit free for another
    // button.
    if (!data.TryPayCoin(kPrice, "BuyHeart")) return;
    SceneExit::Of(engine()).TryClaim();
    data.AddHeart(kHearts, "BuyHeart", true);
    LoadLevel();
}

void RefillHeartPopup::FillByWatchAds() {
    const PreloadManager* holder = PreloadManager::Find();
    if (!holder || SceneExit::Of(engine()).Claimed()) return;
    const std::string placement = holder->RewardAdsRefillHeart;
    // A further press during the wait asks for the advert again but keeps the one subscription.
    if (adWait_.IsDisposed())
        adWait_ = AdsService::OnAdsComplete()
                      .First([placement](const std::string& p) { return p == placement; })
                      .Subscribe([this] {
                          // The claim waits for the completion, so coins can still be used after
                          // an advert that was not finished.
                          if (SceneExit::Of(engine()).TryClaim()) LoadLevel();
                      });
    AdsService::ShowAds(placement, false);
}

void RefillHeartPopup::TriggerClose() {
    if (OnClose) OnClose();
    gameObject().SetActive(false);
}

void RefillHeartPopup::LoadLevel() { SceneExit::Of(engine()).Load(GameConstants::GAMEPLAY_SCENE); }

}  // namespace Emberlane
