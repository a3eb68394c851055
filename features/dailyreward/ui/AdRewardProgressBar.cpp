/*
 * Draws progress over the whole package as one bar, adding up the adverts of all its rewards.
 * Refresh rebuilds everything from the manager's current state, so the four subscriptions only
 * trigger it and ignore their event's contents. OnEnable subscribes when it first finds a manager
 * and refreshes on every enable.
 */
#include "features/dailyreward/ui/AdRewardProgressBar.h"

#include <algorithm>
#include <string>

#include "features/dailyreward/DailyRewardManager.h"
#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::Rewards::DailyReward {

void AdRewardProgressBar::OnEnable() {
    auto* manager = DailyRewardManager::Instance();
    // The flag outlives a disable, so enabling again adds no second set of subscriptions; without
    // a manager it stays false and the next enable tries again.
    if (manager && !subscribed_) {
        subscribed_ = true;
        manager->OnDailyRewardsReset().Subscribe([this] { Refresh(); }).AddTo(*this);
        manager->OnRewardPackageChanged()
            .Subscribe([this](const std::shared_ptr<DailyRewardPackage>&) { Refresh(); })
            .AddTo(*this);
        manager->OnAdRewardClaimed().Subscribe([this](const AdRewardClaimedEvent&) { Refresh(); }).AddTo(*this);
        manager->OnAdsProgressChanged().Subscribe([this](const AdsProgressEvent&) { Refresh(); }).AddTo(*this);
    }
    Refresh();
}

void AdRewardProgressBar::Refresh() {
    auto* manager = DailyRewardManager::Instance();
    const auto* ads = manager ? manager->GetAdRewards() : nullptr;
    const int count = ads ? static_cast<int>(ads->size()) : 0;
    const int next = manager ? manager->NextAvailableAdRewardIndex() : 0;
    // Where each reward's adverts are all watched, counted from the row's start.
    std::vector<int> steps;
    int total = 0, watched = 0;
    // Rewards needing 1, 2 and 3 adverts, with next 1 and one advert watched, give watched 1 + 1 =
    // 2, total 6 and steps 1, 3, 6: the text is 2/6 and the marks stand at 1/6, 1/2 and 1.
    for (int i = 0; i < count; ++i) {
        const int required = (*ads)[static_cast<std::size_t>(i)].RequiredAdsCount();
        if (i < next) watched += required;
        // The clamp keeps surplus adverts from spilling into the next reward's share of the bar.
        if (i == next) watched += std::clamp(manager->CurrentWatchedAdsCount(), 0, required);
        total += required;
        steps.push_back(total);
    }
    if (auto* slider = fill.Get()) slider->SetValueWithoutNotify(total > 0 ? static_cast<float>(watched) / total : 0.f);
    if (auto* text = countText.Get())
        text->SetPlainText(total > 0 ? Platform::TextFormat::Format("{0}/{1}", watched, total) : std::string());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        auto* mark = marks[i].Get();
        if (!mark) continue;
        const bool shown = i < steps.size();
        mark->gameObject().SetActive(shown);
        if (!shown) continue;
        const float x = static_cast<float>(steps[i]) / static_cast<float>(total);
        // Equal anchors with no offset pin the mark at fraction x of its parent's width.
        mark->SetAnchors({x, 0.5f}, {x, 0.5f});
        mark->SetAnchoredPosition({});
        const auto& reward = (*ads)[i].Reward();
        // The pictures list may be shorter than the marks, and a reward entry may hold null; the
        // sprite is then left as it was.
        if (auto* picture = i < pictures.size() ? pictures[i].Get() : nullptr; picture && reward)
            picture->SetSprite(reward->Icon());
    }
}

}  // namespace Zorvik::Features::Rewards::DailyReward
