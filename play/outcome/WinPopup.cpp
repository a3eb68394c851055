/*
 * Pays the level's rewards when shown, then offers two ways out that pay coins and load the next
 * scene. Show hands out stars, bricks and a heart and moves the level on; Continue and the advert
 * path each take the SceneExit claim before paying, so only the first of them pays. Player data is
 * reached through the current handler, which in a test scene may be the in-memory one.
 */
#include "play/outcome/WinPopup.h"

#include "core/sdk/GameConstants.h"
#include "core/utilities/ServiceLocator.h"
#include "platform/audio/SoundManager.h"
#include "platform/object/GameObject.h"
#include "play/dish/ComboStarUI.h"
#include "play/hud/LevelInfoUI.h"
#include "play/level/PreloadManager.h"
#include "play/outcome/SceneExit.h"
#include "play/player/UserDataHandler.h"
#include "play/shipper/CustomerOrder.h"
#include "services/ads/AdsService.h"
#include "services/analytics/Analytics.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::Utilities::Ads::AdsService;

namespace {
// Fetched anew for each use, since the current handler changes when another registers or its owner
// is destroyed.
IUserData& UserData() { return UserDataHandlers::CurrentHandler(); }
}  // namespace

void WinPopup::Awake() {
    BindClick(*this, btnContinue.Get(), [this] { Continue(); });
    BindClick(*this, btnTripleRewards.Get(), [this] { WatchAds(); });
    const PreloadManager* holder = PreloadManager::Find();
    if (auto* triple = btnTripleRewards.Get()) triple->gameObject().SetActive(holder && holder->IsShowTripleReward());
}

void WinPopup::OnEnable() { AdsService::ShowBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false); }
void WinPopup::OnDisable() { AdsService::HideBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false); }

void WinPopup::Show() {
    // shown_ is never cleared, so a second call cannot pay the rewards again.
    if (shown_) return;
    shown_ = true;
    // Read before ChangeNextLevel at the end moves the level on. Index 4 is shown and tracked as
    // level 5.
    const int levelNumber = UserData().GetCurrentLevelIndex(false) + 1;
    gameObject().SetActive(true);
    engine().Service<P::SoundManager>().PlaySfx(winAudioClip);
    const auto* combo = ServiceLocator::Get<ComboStarUI>();
    const int stars = combo ? combo->Star : 0;
    if (auto* text = txtStars.Get()) text->SetPlainText("+" + std::to_string(stars));
    if (auto* title = txtTitle.Get()) title->SetPlainText("Level " + std::to_string(levelNumber));
    UserData().AddStar(stars, "StarComplete", true);
    UserData().AddBrick(kBricks, "BrickComplete", true);
    UserData().AddHeart(1, "Win", true);
    if (auto* analytics = Analytics::Instance()) {
        const auto* info = ServiceLocator::Get<LevelInfoUI>();
        analytics->TrackingLevel(ProgressType::Complete, levelNumber, info && info->isUseBooster,
                                 info && info->isBuyMoreTime, stars);
    }
    if (auto* shipper = ServiceLocator::Get<CustomerOrder>()) shipper->StopAllRoutines();
    // Last, because the title and the analytics above need the number of the level just won.
    if (const PreloadManager* holder = PreloadManager::Find()) holder->ChangeNextLevel();
}

void WinPopup::Continue() {
    // Claimed before the coins are added, so a second click pays nothing.
    if (!SceneExit::Of(engine()).TryClaim()) return;
    if (UserData().GetCurrentLevelIndex(false) + 1 >= GameConstants::LEVEL_TO_START_TO_SHOW_INTERSTITIAL_ADS_WHEN_CONTINUE)
        AdsService::ShowInterstitialAds(GameConstants::INTERSTITIAL_ADS);
    UserData().AddCoin(kContinueCoins, "ContinueLevel", true);
    OnNext();
}

void WinPopup::WatchAds() {
    const PreloadManager* holder = PreloadManager::Find();
    // Only looks at the claim without taking it: a player who breaks off the advert can still
    // press Continue.
    if (!holder || SceneExit::Of(engine()).Claimed()) return;
    const std::string placement = holder->RewardAdsLevelCommplete;
    // Repeated clicks share one subscription. It is made before the advert is shown, so an early
    // completion is not missed, and the filter ignores adverts of other placements.
    if (adWait_.IsDisposed())
        adWait_ = AdsService::OnAdsComplete()
                      .Where([placement](const std::string& p) { return p == placement; })
                      .Subscribe([this] { TripleRewards(); });
    AdsService::ShowAds(placement, false);
    if (auto* analytics = Analytics::Instance()) analytics->NewDesignEvent({"X3RewardsResults"});
}

void WinPopup::TripleRewards() {
    // Continue may have claimed the scene while the advert was pending; the reward is then
    // refused.
    if (!SceneExit::Of(engine()).TryClaim()) return;
    UserData().AddCoin(kTripleCoins, "TripleRewards", true);
    OnNext();
}

// Takes no claim itself; both callers in this class hold it by now. Without a preload holder the
// gameplay scene is chosen.
void WinPopup::OnNext() {
    const PreloadManager* holder = PreloadManager::Find();
    SceneExit::Of(engine()).LoadLevelStep(holder && holder->IsGoToLobby() ? GameConstants::LOBBY_SCENE
                                                                          : GameConstants::GAMEPLAY_SCENE);
}

}  // namespace Emberlane
