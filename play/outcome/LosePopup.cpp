/*
 * Runs the lose popup as a small state machine around panel_. Open switches to a panel and
 * activates the object; the ways out of an offer set panel_ back to Hidden and deactivate it.
 * Advert and coin results check panel_ again before they act, so a late result cannot revive a
 * level whose offer has gone. OnEnable and OnDisable tie the clock hold and the banner to the
 * object being active, and leaving the scene goes through the claim in SceneExit.
 */
#include "play/outcome/LosePopup.h"

#include "core/sdk/GameConstants.h"
#include "core/utilities/ServiceLocator.h"
#include "economy/ui/ShowRewardPopup.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "play/dish/ComboStarUI.h"
#include "play/hud/LevelInfoUI.h"
#include "play/input/InputController.h"
#include "play/level/PreloadManager.h"
#include "play/outcome/ConsolationPool.h"
#include "play/outcome/SceneExit.h"
#include "play/player/UserDataHandler.h"
#include "play/refill/RefillHeartPopup.h"
#include "services/ads/AdsService.h"
#include "services/analytics/Analytics.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::Utilities::Ads::AdsService;

namespace {
IUserData& UserData() { return UserDataHandlers::CurrentHandler(); }
// The stored index counts from zero: index 4 is level 5.
int LevelNumber() { return UserData().GetCurrentLevelIndex(false) + 1; }
bool LevelWon() {
    const auto* input = ServiceLocator::Get<InputController>();
    return input && input->IsEndGame;
}
}  // namespace

void LosePopup::Awake() {
    ServiceLocator::Register(*this);
    BindClick(*this, btnFailedRestart.Get(), [this] { Retry(); });
    BindClick(*this, btnReviveShipper.Get(), [this] { OnRevivieShipper(); });
    BindClick(*this, btnReviveTimeAds.Get(), [this] { ReviveTimeByAds(); });
    BindClick(*this, btnReviveTimeCoin.Get(), [this] { ReviveTimeByCoin(); });
    for (auto& close : btnClose) BindClick(*this, close.Get(), [this] { ShowFailed(); });
    BindClick(*this, btnFailedHome.Get(), [this] { Home(); });
    // The pool makes its rewards on first request, so the currencies and items must be loaded
    // before this popup awakes.
    if (consolationFromContent) consolationRewards = ConsolationPool::Rewards(engine());
}

void LosePopup::OnEnable() {
    AdsService::ShowBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false);
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->SetPauseTime(kPauseSource, true);
}

// Ends the advert wait and the clock hold however the popup was closed, since the paths that close
// it all deactivate the object.
void LosePopup::OnDisable() {
    adWait_.Dispose();
    AdsService::HideBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false);
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->SetPauseTime(kPauseSource, false);
}

// panel_ keeps its value if the object is hidden from outside, so visibility is checked here,
// while HasFailed still reports the outcome.
LosePopup::Panel LosePopup::Shown() const { return gameObject().ActiveSelf() ? panel_ : Panel::Hidden; }

void LosePopup::Open(Panel panel) {
    if (panel != panel_) adWait_.Dispose();  // a wait belongs to the offer that asked for it
    gameObject().SetActive(true);
    panel_ = panel;
    if (auto* go = failed.Get()) go->SetActive(panel == Panel::Failed);
    if (auto* go = reviveShipper.Get()) go->SetActive(panel == Panel::ReviveShipper);
    if (auto* go = reviveTime.Get()) go->SetActive(panel == Panel::ReviveTime);
    engine().Service<P::SoundManager>().PlaySfx(loseAudioClip);
}

void LosePopup::ShowReviveTime() {
    if (panel_ == Panel::Failed || LevelWon()) return;
    Open(Panel::ReviveTime);
}

void LosePopup::ShowReviveShipper() {
    if (panel_ == Panel::Failed || LevelWon()) return;
    Open(Panel::ReviveShipper);
}

void LosePopup::WithdrawOffer() {
    if (panel_ != Panel::ReviveTime && panel_ != Panel::ReviveShipper) return;
    // Cleared here as well as hidden, so that a result still on its way finds no offer to act on.
    panel_ = Panel::Hidden;
    gameObject().SetActive(false);
}

void LosePopup::ShowFailed() {
    // Also keeps the payout to one: Open sets panel_ to Failed before stars and reward are given,
    // so a second tap on close returns here.
    if (panel_ == Panel::Failed || LevelWon()) return;
    Open(Panel::Failed);
    const auto* combo = ServiceLocator::Get<ComboStarUI>();
    const int stars = combo ? combo->Star : 0;
    if (auto* text = txtFailedStars.Get()) text->SetPlainText(std::to_string(stars));
    UserData().AddStar(stars, "StarComplete", true);
    // Random::Index needs a list with entries, so an empty pool skips the reward.
    if (!consolationRewards.empty()) {
        auto reward = consolationRewards[P::Random::Index(consolationRewards.size())];
        // The reward popup appears only if the reward reports that it was given.
        if (reward && reward->Reward({})) Zorvik::Features::Rewards::ShowRewards::ShowRewardPopup::Show({reward});
    }
    if (auto* analytics = Analytics::Instance()) {
        const auto* info = ServiceLocator::Get<LevelInfoUI>();
        // Without a LevelInfoUI both flags are reported as false.
        analytics->TrackingLevel(ProgressType::Fail, LevelNumber(), info && info->isUseBooster,
                                 info && info->isBuyMoreTime, stars);
    }
}

// Shows the rewarded advert and runs onCompleted when its placement completes. Both revive offers
// use the same placement, so the placement alone cannot tell them apart; that is why Open drops
// the wait when the panel changes and the callbacks check panel_.
void LosePopup::WaitForAdvert(std::function<void()> onCompleted) {
    const PreloadManager* holder = PreloadManager::Find();
    if (!holder) return;
    const std::string placement = holder->RewardAdsMoreTime;
    // Repeated taps reuse the running wait, so one completion does not revive twice.
    if (adWait_.IsDisposed())
        adWait_ = AdsService::OnAdsComplete()
                      .First([placement](const std::string& p) { return p == placement; })
                      .Subscribe(std::move(onCompleted));
    // Shown after subscribing, so a completion raised straight away is still caught.
    AdsService::ShowAds(placement, false);
}

void LosePopup::ReviveTimeByAds() {
    WaitForAdvert([this] { OnReivieTime(); });
}

void LosePopup::ReviveTimeByCoin() {
    if (panel_ != Panel::ReviveTime) return;
    IUserData& data = UserData();
    // With 299 coins the shop opens over the offer, which stays up for another try.
    if (data.GetCoin() < kReviveCoins) {
        if (auto* shop = shopInGame.Get()) shop->SetActive(true);
        return;
    }
    // The charge itself can still be refused, and then no time is granted.
    if (!data.TryPayCoin(kReviveCoins, "ReviveTime")) return;
    OnReivieTime();
    if (auto* analytics = Analytics::Instance())
        analytics->SinkResources("Coin", kReviveCoins, "buyMoreTime", std::to_string(LevelNumber()));
    engine().Service<P::SoundManager>().PlaySfx(successClip);
}

// Grants the extra time for both the coin and the advert path. Hidden is set first, so a second
// call for the same offer returns at the guard and adds nothing.
void LosePopup::OnReivieTime() {
    if (panel_ != Panel::ReviveTime) return;
    panel_ = Panel::Hidden;
    gameObject().SetActive(false);
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) {
        info->BonusTime();
        // ShowFailed reports this flag if the level is lost later on.
        info->isBuyMoreTime = true;
    }
}

void LosePopup::OnRevivieShipper() {
    WaitForAdvert([this] {
        // The offer may have been declined or withdrawn while the advert played. Closing the popup
        // is the whole effect here: OnDisable lets the clock run again.
        if (panel_ != Panel::ReviveShipper) return;
        panel_ = Panel::Hidden;
        gameObject().SetActive(false);
    });
}

void LosePopup::Retry() {
    // Only looks at the claim, so that a second tap cannot spend another heart. The claim itself
    // waits until the heart is paid, because a refused payment must leave Retry and Home usable.
    if (SceneExit::Of(engine()).Claimed()) return;
    if (auto* analytics = Analytics::Instance()) analytics->NewDesignEvent({"Retry"});
    IUserData& data = UserData();
    // Paying first lets an unlimited-heart period through with no hearts held.
    if (!data.ConsumeHeart(1, "Retry")) {
        if (auto* refill = refillPopup.Get()) refill->OpenOverLevelPopup();
        return;
    }
    SceneExit::Of(engine()).TryClaim();
    // Compares the zero-based index, not the level number shown to the player.
    if (data.GetCurrentLevelIndex(false) >= GameConstants::LEVEL_TO_START_TO_SHOW_INTERSTITIAL_ADS_WHEN_RETRY)
        AdsService::ShowInterstitialAds(GameConstants::INTERSTITIAL_ADS);
    SceneExit::Of(engine()).LoadLevelStep(GameConstants::GAMEPLAY_SCENE);
}

void LosePopup::Home() {
    // Nothing after this can be refused, so the claim is taken at once, unlike in Retry.
    if (!SceneExit::Of(engine()).TryClaim()) return;
    AdsService::HideBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false);
    SceneExit::Of(engine()).Load(GameConstants::LOBBY_SCENE);
}

}  // namespace Emberlane
