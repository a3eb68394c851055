/*
 * Hooks up the click handler once, in Awake; without a Button it only warns and stays silent.
 */
#include "core/components/AudioButton.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace Emberlane {

using namespace Zorvik::Platform;

void AudioButton::Awake() {
    btn = Handle<Button>(GetComponent<Button>());
    if (!btn) {
        Log::Warning("AudioButton on '" + Name() + "' found no Button on its object");
        return;
    }
    // AddTo ties the subscription to this component, so the captured this is not used once the
    // component is gone.
    btn->OnClick().AddListener([this] { OnClick(); }).AddTo(*this);
}

void AudioButton::OnClick() {
    if (!clip.PlayOnce(engine(), transform().Position()))
        Log::Warning("AudioButton on '" + Name() + "' has no clip to play");
}

}  // namespace Emberlane
