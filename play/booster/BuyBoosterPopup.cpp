/*
 * Runs the purchase popup from opening to payment. Show stores the caller's callbacks and pauses
 * the level clock; either payment button first checks that the popup is open and the booster can
 * act. Coins are taken at once, while an advert leaves a subscription waiting for its reward. Both
 * routes hide the popup, which releases the clock, before calling back.
 */
#include "play/booster/BuyBoosterPopup.h"

#include "core/utilities/ServiceLocator.h"
#include "economy/inventory/ItemDisplayName.h"
#include "platform/audio/SoundManager.h"
#include "platform/object/GameObject.h"
#include "play/booster/BoosterUI.h"
#include "play/hud/LevelInfoUI.h"
#include "play/level/PreloadManager.h"
#include "play/look/BindClick.h"
#include "play/player/UserDataHandler.h"
#include "services/ads/AdsService.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::Utilities::Ads::AdsService;

void BuyBoosterPopup::Awake() {
    ServiceLocator::Register(*this);
    BindClick(*this, btnClose.Get(), [this] { HidePopup(); });
    BindClick(*this, btnCoin.Get(), [this] { BuyWithCoins(); });
    BindClick(*this, btnWatchAds.Get(), [this] { BuyWithAdvert(); });
}

std::string BuyBoosterPopup::Description(BoosterType type) {
    switch (type) {
        case BoosterType::AutoPack: return Zorvik::Features::Inventory::ItemDisplayName::Of(BoosterUI::TypeName(type));
        case BoosterType::Shuffle: return "READJUST ALL SKEWER POSITIONS";
        // The 30 is plain text, not read from the booster, so a changed duration needs this line
        // changed too.
        case BoosterType::TimeFreeze: return "STOP TIME FOR 30 SECONDS";
        case BoosterType::Defrost: return "QUICKLY MELT ICE BLOCKS";
    }
    return {};
}

bool BuyBoosterPopup::IsShown() const {
    const P::GameObject* content = Content.Get();
    return content && content->ActiveInHierarchy();
}

void BuyBoosterPopup::Show(BoosterType boosterType, Purchase purchase) {
    type_ = boosterType;
    purchase_ = std::move(purchase);
    // Ends a wait left from an earlier opening, whose reward would otherwise be applied to the new
    // purchase.
    adWait_.Dispose();
    std::shared_ptr<P::Sprite> icon;
    switch (boosterType) {
        case BoosterType::AutoPack: icon = sprAutoPack; break;
        case BoosterType::Shuffle: icon = sprShuffle; break;
        case BoosterType::TimeFreeze: icon = sprFreeze; break;
        case BoosterType::Defrost: icon = sprDefrost; break;
    }
    if (auto* img = imgIcon.Get()) {
        // Without a sprite the icon keeps its previous picture.
        if (icon) img->SetSprite(icon);
        img->SetNativeSize();
    }
    if (auto* text = txtDescription.Get()) text->SetPlainText(Description(boosterType));
    if (auto* refused = txtRefused.Get()) refused->gameObject().SetActive(false);
    if (auto* content = Content.Get()) content->SetActive(true);
    // HidePopup must release the pause under this same source key.
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->SetPauseTime(kPauseSource, true);
}

void BuyBoosterPopup::HidePopup() {
    // Once the popup is closed, a late reward no longer fires the booster.
    adWait_.Dispose();
    if (auto* content = Content.Get()) content->SetActive(false);
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->SetPauseTime(kPauseSource, false);
}

// A missing canAct counts as permission. Otherwise a booster with nothing to do shows the notice
// and stops the purchase before any payment.
bool BuyBoosterPopup::Refused() {
    if (!purchase_.canAct || purchase_.canAct()) return false;
    if (auto* refused = txtRefused.Get()) refused->gameObject().SetActive(true);
    return true;
}

void BuyBoosterPopup::BuyWithCoins() {
    // The IsShown test also stops a second press after the popup has closed from paying another
    // 100 coins.
    if (!IsShown() || Refused()) return;
    IUserData& data = UserDataHandlers::CurrentHandler();
    if (!data.TryPayCoin(kPrice, "Buy Booster " + BoosterUI::TypeName(type_))) {
        // Too few coins leave the popup open and bring up the shop, if one is set.
        if (auto* shop = shopInGame.Get()) shop->SetActive(true);
        return;
    }
    // Copied so that the callback stays intact even if it opens the popup again and replaces
    // purchase_.
    auto onTrigger = purchase_.onTrigger;
    HidePopup();
    if (onTrigger) onTrigger(false);
    engine().Service<P::SoundManager>().PlaySfx(successClip);
}

void BuyBoosterPopup::BuyWithAdvert() {
    if (!IsShown() || Refused()) return;
    const PreloadManager* holder = PreloadManager::Find();
    if (!holder) return;
    const std::string placement = holder->RewardAdsBuyBooster;
    // Subscribes before showing the advert, so a completion raised at once is not missed. Only
    // this placement counts, and only its first completion.
    adWait_ = AdsService::OnAdsComplete()
                  .First([placement](const std::string& p) { return p == placement; })
                  .Subscribe([this](const std::string&) {
                      // Taken into locals because HidePopup disposes the very subscription that is
                      // running; nothing after it uses the captures.
                      Purchase bought = purchase_;
                      const BoosterType type = type_;
                      HidePopup();
                      // The board may have changed during the advert. If the booster can no longer
                      // act, the player gets one to hold, say from 0 to 1, and onKept updates the
                      // badge.
                      if (bought.canAct && !bought.canAct()) {
                          UserDataHandlers::CurrentHandler().AddBooster(type, 1, "Buy Booster " + BoosterUI::TypeName(type));
                          if (bought.onKept) bought.onKept();
                          return;
                      }
                      if (bought.onTrigger) bought.onTrigger(true);
                  });
    AdsService::ShowAds(placement, false);
}

}  // namespace Emberlane
