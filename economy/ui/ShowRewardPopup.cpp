/*
 * Finds the reward popup in the world and fills it with rows of icons. The static Show goes
 * through Instance, which remembers the popup it finds, and InternalShow then swaps the old rows
 * for new ones made from the two templates named in the component. Showing a reward doesn't grant
 * it. When there is no popup, Show does nothing.
 */
#include "economy/ui/ShowRewardPopup.h"

#include "economy/ui/RewardIconUI.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/object/Object.h"

namespace Zorvik::Features::Rewards::ShowRewards {

using namespace Platform;

ShowRewardPopup* ShowRewardPopup::Instance() {
    // A popup whose object is already being destroyed is passed over, here and in the search
    // below, so Show doesn't fill one that is about to go.
    if (auto* cached = instance.Get(); cached && !cached->gameObject().IsDestroying()) return cached;
    instance.Reset();
    for (const auto& go : Engine::Current().GetWorld().Objects()) {
        if (go->IsDestroying()) continue;
        if (auto* popup = go->GetComponent<ShowRewardPopup>()) {
            instance = Handle<ShowRewardPopup>(popup);
            return popup;
        }
    }
    return nullptr;
}

void ShowRewardPopup::Show(const std::vector<std::shared_ptr<IRewardable>>& rewards) {
    if (auto* popup = Instance()) popup->InternalShow(rewards);
}

void ShowRewardPopup::Hide() {
    Clear();
    gameObject().SetActive(false);
}

void ShowRewardPopup::Clear() {
    auto* parent = content.Get();
    if (!parent) return;
    // Taken out of the layout at once; gone at the end of the frame.
    const std::vector<Transform*> rows = parent->transform().Children();
    // Walks a copy of the child list, so changes to the parent's children can't upset the loop.
    for (auto* row : rows) {
        row->gameObject().SetActive(false);
        Engine::Current().Destroy(row->gameObject());
    }
}

void ShowRewardPopup::InternalShow(const std::vector<std::shared_ptr<IRewardable>>& rewards) {
    // Without this a second Show would add its rows to those of the first.
    Clear();
    gameObject().SetActive(true);
    auto* parent = content.Get();
    if (!parent) {
        Log::Warning("ShowRewardPopup has no content to place rewards in");
        return;
    }
    Engine& engine = Engine::Current();
    Transform* line = nullptr;
    int inLine = 0;
    for (const auto& reward : rewards) {
        // A null entry takes no place in the row.
        if (!reward) continue;
        // A row is made only once there is a reward to put in it, so an empty list makes none.
        // With 3 to a line, seven rewards give rows of 3, 3 and 1; a limit of 0 or less gives each
        // reward its own row.
        if (!line || inLine >= maxRewardsPerLine) {
            auto made = engine.Instantiate(linePrefab, &parent->transform());
            if (!made) {
                Log::Error("ShowRewardPopup could not make a row from \"" + linePrefab + "\"");
                return;
            }
            line = &made->transform();
            inLine = 0;
        }
        auto icon = engine.Instantiate(rewardIconPrefab, line);
        auto* ui = icon ? icon->GetComponent<RewardIconUI>() : nullptr;
        if (!ui) {
            Log::Error("ShowRewardPopup could not make a RewardIconUI from \"" + rewardIconPrefab + "\"");
            // The template was built but has no RewardIconUI, so the useless object is removed.
            // Icons placed before it stay, and the remaining rewards are not shown.
            if (icon) engine.Destroy(*icon);
            return;
        }
        ui->SetData(*reward);
        ++inLine;
    }
}

}  // namespace Zorvik::Features::Rewards::ShowRewards
