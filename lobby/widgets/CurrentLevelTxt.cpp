/*
 * Keeps the label on its own object in step with the player's level. Awake finds the label, then
 * Start writes it and subscribes to save synchronisations.
 */
#include "lobby/widgets/CurrentLevelTxt.h"

#include "core/sdk/ZKit.h"
#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"
#include "play/player/LevelProgress.h"
#include "play/player/UserDataHandler.h"

namespace Emberlane {

void CurrentLevelTxt::Awake() {
    if (auto* label = GetComponent<Zorvik::Platform::TextLabel>())
        txtCurrentLevel_ = Zorvik::Platform::Handle<Zorvik::Platform::TextLabel>(label);
}

void CurrentLevelTxt::Start() {
    Show();
    Zorvik::ZKit::SaveLoad::OnChangedBySync()
        .Subscribe([this](const Zorvik::SaveHandlers::SavedKeys& keys) {
            // A synchronisation that leaves the level counter alone does not rewrite the text.
            if (keys.contains(LevelProgress::kCounterKey)) Show();
        })
        .AddTo(*this);
}

void CurrentLevelTxt::Show() {
    // The index counts from zero, so index 4 reads "Level 5".
    if (auto* label = txtCurrentLevel_.Get())
        label->SetPlainText(Zorvik::Platform::TextFormat::Format(
            "Level {0}", UserDataHandlers::CurrentHandler().GetCurrentLevelIndex(true) + 1));
}

}  // namespace Emberlane
