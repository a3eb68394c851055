/*
 * Keeps the daily reward panel in step with DailyRewardManager, which owns the rewards and the
 * progress; the panel itself holds only the item handles and two run-once flags. The first
 * enabling subscribes to the manager's streams and builds the advert row, and each enabling then
 * refreshes the states. A changed package rebuilds the row, while a claim or a reset only updates
 * the items already there. Building leaves the items locked, so a refresh has to follow it.
 */
#include "features/dailyreward/ui/DailyRewardUIController.h"

#include "core/sdk/ZKit.h"
#include "features/dailyreward/DailyRewardManager.h"
#include "platform/Engine.h"
#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace Zorvik::Features::Rewards::DailyReward {

void DailyRewardUIController::OnEnable() {
    auto* manager = DailyRewardManager::Instance();
    // The flag keeps a second opening from subscribing again, which would run each handler twice
    // per event. The subscriptions are tied to the component, not to its being enabled, so
    // OnDisable does not end them.
    if (manager && !subscribed_) {
        subscribed_ = true;
        manager->OnDailyRewardsReset().Subscribe([this] { UpdateUI(); }).AddTo(*this);
        manager->OnRewardPackageChanged()
            .Subscribe([this](const std::shared_ptr<DailyRewardPackage>& p) {
                if (p) OnRewardPackageChanged(*p);
            })
            .AddTo(*this);
        manager->OnFreeRewardClaimed().Subscribe([this](const bool& c) { OnFreeRewardClaimed(c); }).AddTo(*this);
        manager->OnAdRewardClaimed()
            .Subscribe([this](const AdRewardClaimedEvent& e) { OnAdRewardClaimed(e); })
            .AddTo(*this);
    }
    if (!built_) {
        built_ = true;
        InitializeAdRewardItems();
    }
    UpdateUI();
}

void DailyRewardUIController::OnDisable() { ZKit::SaveLoad::ManualSync(); }

void DailyRewardUIController::ClearAdRewardItems() {
    for (auto& item : adRewardUI_)
        if (auto* i = item.Get()) engine().Destroy(i->gameObject());
    adRewardUI_.clear();
    if (auto* container = adRewardContainer.Get()) {
        // This pass also removes children that the item list does not know, such as an instance
        // without the item component, which InitializeAdRewardItems leaves out of the list.
        const auto children = container->transform().Children();
        for (auto* child : children) engine().Destroy(child->gameObject());
    }
}

void DailyRewardUIController::InitializeAdRewardItems() {
    ClearAdRewardItems();
    auto* manager = DailyRewardManager::Instance();
    auto* container = adRewardContainer.Get();
    if (!manager || !container || !manager->GetAdRewards()) return;
    const auto& ads = *manager->GetAdRewards();
    for (std::size_t i = 0; i < ads.size(); ++i) {
        auto made = engine().Instantiate(adRewardItemPrefab, &container->transform());
        auto* item = made ? made->GetComponent<DailyAdRewardItemUI>() : nullptr;
        if (!item) continue;
        adRewardUI_.emplace_back(item);
        item->SetIndex(static_cast<int>(i));
        item->SetData(ads[i].Reward(), RewardState::Locked);
        item->SetAdsCount(manager->CurrentWatchedAdsCount(), ads[i].RequiredAdsCount());
        // The index given to the item counts from 0 but the placement name from 1: the first card
        // gets "reward_daily_reward_1".
        item->SetAdPlacement(Platform::TextFormat::Format(kPlacementPattern, static_cast<int>(i + 1)));
    }
}

void DailyRewardUIController::UpdateUI() {
    auto* manager = DailyRewardManager::Instance();
    if (!manager) return;
    if (auto* free = freeRewardUI.Get())
        free->SetData(manager->GetFreeReward(),
                      manager->HasTakenFreeReward() ? RewardState::Claimed : RewardState::ReadyToClaim);
    UpdateAdRewardUIs();
}

// Derives every card's state from the manager's next available index. With three rewards and a
// next index of 1, card 0 is claimed with a full count, card 1 is ready with the adverts watched
// so far, card 2 is locked at 0, and two milestones show.
void DailyRewardUIController::UpdateAdRewardUIs() {
    auto* manager = DailyRewardManager::Instance();
    if (!manager) return;
    const auto* ads = manager->GetAdRewards();
    const int count = ads ? static_cast<int>(ads->size()) : 0;
    const int next = manager->NextAvailableAdRewardIndex();
    int shown = 0;
    for (std::size_t k = 0; k < adRewardUI_.size(); ++k) {
        auto* item = adRewardUI_[k].Get();
        if (!item) continue;
        const int i = static_cast<int>(k);
        // Cards beyond the package's rewards are hidden, not destroyed. This also guards the
        // access below: without a reward list the count is 0, so the null pointer is never
        // followed.
        if (i >= count) {
            item->gameObject().SetActive(false);
            continue;
        }
        item->gameObject().SetActive(true);
        const int required = (*ads)[k].RequiredAdsCount();
        if (i < next) {
            item->SetState(RewardState::Claimed);
            item->SetAdsCount(required, required);
            ++shown;
        } else if (i == next) {
            item->SetState(RewardState::ReadyToClaim);
            item->SetAdsCount(manager->CurrentWatchedAdsCount(), required);
            ++shown;
        } else {
            item->SetState(RewardState::Locked);
            item->SetAdsCount(0, required);
        }
    }
    if (auto* milestones = adRewardMilestones.Get()) milestones->SetMilestones(shown);
}

void DailyRewardUIController::OnRewardPackageChanged(const DailyRewardPackage&) {
    // The row is rebuilt from the manager's current rewards, not from the package passed in.
    InitializeAdRewardItems();
    UpdateUI();
}

void DailyRewardUIController::OnFreeRewardClaimed(bool claimed) {
    if (auto* free = freeRewardUI.Get()) free->SetState(claimed ? RewardState::Claimed : RewardState::ReadyToClaim);
}

void DailyRewardUIController::OnAdRewardClaimed(const AdRewardClaimedEvent& e) {
    if (e.index < 0 || e.index >= static_cast<int>(adRewardUI_.size())) return;
    if (auto* item = adRewardUI_[static_cast<std::size_t>(e.index)].Get()) {
        item->SetState(RewardState::Claimed);
        auto* manager = DailyRewardManager::Instance();
        const auto* ads = manager ? manager->GetAdRewards() : nullptr;
        if (ads && e.index < static_cast<int>(ads->size())) {
            const int required = (*ads)[static_cast<std::size_t>(e.index)].RequiredAdsCount();
            item->SetAdsCount(required, required);
        }
    }
    // Claiming a card moves the ready state on to the next one, hence the full refresh. The last
    // card has no follower, and the milestones already counted it while it was the current one.
    if (e.index + 1 < static_cast<int>(adRewardUI_.size())) UpdateAdRewardUIs();
}

bool DailyRewardUIController::ForceReset() {
    auto* manager = DailyRewardManager::Instance();
    return manager && manager->ForceReset();
}

}  // namespace Zorvik::Features::Rewards::DailyReward
