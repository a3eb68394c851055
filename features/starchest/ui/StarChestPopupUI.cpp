/*
 * Shows the chest's state and passes a click on to the manager, keeping no chest data of its own.
 * Start wires the button and subscribes to the manager's events, and each event leads to a full
 * Refresh, which rebuilds the icons and then sets the button and text. A claim therefore needs no
 * direct update here: the screen follows from the events it raises.
 */
#include "features/starchest/ui/StarChestPopupUI.h"

#include "core/sdk/ZKit.h"
#include "economy/ui/RewardIconUI.h"
#include "features/starchest/StarChestManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace Zorvik::Features::StarChest::UI {

void StarChestPopupUI::Start() {
    started_ = true;
    // The listener looks the manager up at each click, so it holds no pointer that could outlive
    // it.
    if (auto* button = claimButton.Get())
        button->OnClick()
            .AddListener([] {
                if (auto* chest = StarChestManager::Instance()) chest->ClaimReward();
            })
            .AddTo(*this);
    if (auto* chest = StarChestManager::Instance()) {
        chest->OnNewGoalStarted().Subscribe([this](const NewGoalData&) { Refresh(); }).AddTo(*this);
        // A record a synchronisation brings in may hold another goal and draw.
        chest->OnProgressChanged().Subscribe([this](const ProgressChangeData&) { Refresh(); }).AddTo(*this);
    }
    Refresh();
}

void StarChestPopupUI::OnEnable() {
    // An enable that comes before Start is skipped, since Start ends with its own Refresh; later
    // ones catch up on changes made while hidden.
    if (started_) Refresh();
}

// Hiding the panel asks for a synchronisation, so a claim made in it need not wait for another
// occasion.
void StarChestPopupUI::OnDisable() { ZKit::SaveLoad::ManualSync(); }

void StarChestPopupUI::Refresh() {
    auto* chest = StarChestManager::Instance();
    if (!chest && !loggedMissing_) {
        loggedMissing_ = true;
        Platform::Log::Warning("StarChestPopupUI: no star chest service; the chest shows nothing");
    }
    const StarChestData* data = chest ? chest->Data() : nullptr;
    // data is non-null only when chest is, so chest->Config() is not reached without a manager.
    ShowReward(data ? data->GetCurrentRewards(chest->Config()) : std::vector<std::shared_ptr<Rewards::IRewardable>>{});
    RefreshState();
}

void StarChestPopupUI::RefreshState() {
    auto* chest = StarChestManager::Instance();
    const StarChestData* data = chest ? chest->Data() : nullptr;
    if (auto* button = claimButton.Get()) button->SetInteractable(chest && chest->CanClaimReward());
    if (auto* text = statusTxt.Get())
        text->SetPlainText(data ? Platform::TextFormat::Format("{0}/{1}", data->CurrentProgress(),
                                                               data->CurrentGoalAmount())
                                : std::string());
}

void StarChestPopupUI::ShowReward(const std::vector<std::shared_ptr<Rewards::IRewardable>>& rewards) {
    auto* container = rewardContainer.Get();
    if (!container) return;
    // The old icons are listed before any is destroyed and before new ones are added, so the loop
    // touches only the old set.
    const auto children = container->transform().Children();
    for (auto* child : children) engine().Destroy(child->gameObject());
    for (const auto& reward : rewards) {
        if (!reward) continue;
        auto made = engine().Instantiate(rewardIconPrefab, &container->transform());
        if (!made) continue;
        if (auto* icon = made->GetComponent<Rewards::RewardIconUI>()) icon->SetData(*reward);
    }
}

}  // namespace Zorvik::Features::StarChest::UI
