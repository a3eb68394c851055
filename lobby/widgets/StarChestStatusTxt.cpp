/*
 * Writes the star chest's progress on its label in response to the manager's events instead of
 * polling. Awake finds the label that Refresh needs, and Start subscribes before the first write.
 */
#include "lobby/widgets/StarChestStatusTxt.h"

#include "features/starchest/StarChestManager.h"
#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"

namespace Emberlane {

using Zorvik::Features::StarChest::StarChestManager;

void StarChestStatusTxt::Awake() {
    if (auto* label = GetComponent<Zorvik::Platform::TextLabel>())
        txt_ = Zorvik::Platform::Handle<Zorvik::Platform::TextLabel>(label);
}

void StarChestStatusTxt::Start() {
    if (auto* chest = StarChestManager::Instance()) {
        chest->OnProgressChanged().Subscribe([this] { Refresh(); }).AddTo(*this);
        chest->OnNewGoalStarted().Subscribe([this] { Refresh(); }).AddTo(*this);
    }
    // Runs without a manager too, so that the label is cleared and the absence logged.
    Refresh();
}

void StarChestStatusTxt::Refresh() {
    auto* label = txt_.Get();
    if (!label) return;
    auto* chest = StarChestManager::Instance();
    // A manager may exist without data; both cases take the same empty-text path.
    const auto* data = chest ? chest->Data() : nullptr;
    if (!data) {
        missing_.Note("StarChestStatusTxt", "star chest");
        label->SetPlainText("");
        return;
    }
    // Progress 3 towards a goal of 10 reads "3/10".
    label->SetPlainText(
        Zorvik::Platform::TextFormat::Format("{0}/{1}", data->CurrentProgress(), data->CurrentGoalAmount()));
}

}  // namespace Emberlane
