#include "lobby/widgets/CurrentLevelTxt.h"

#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"
#include "play/player/UserDataHandler.h"

namespace Emberlane {

void CurrentLevelTxt::Awake() {
    if (auto* label = GetComponent<Zorvik::Platform::TextLabel>())
        txtCurrentLevel_ = Zorvik::Platform::Handle<Zorvik::Platform::TextLabel>(label);
}

void CurrentLevelTxt::Start() {
    if (auto* label = txtCurrentLevel_.Get())
        label->SetPlainText(Zorvik::Platform::TextFormat::Format(
            "Level {0}", UserDataHandlers::CurrentHandler().GetCurrentLevelIndex(true) + 1));
}

}  // namespace Emberlane
