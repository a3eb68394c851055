/*
 * Finds the label in Awake and writes the version into it once, in Start; with no label, Awake
 * logs a warning and Start does nothing.
 */
#include "core/components/GameVersionText.h"

#include <string>

#include "core/sdk/GameVersion.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace Emberlane {

using namespace Zorvik::Platform;

void GameVersionText::Awake() {
    _versionText = Handle<TextLabel>(GetComponent<TextLabel>());
    if (!_versionText) Log::Warning("GameVersionText on '" + Name() + "' found no TextLabel on its object");
}

void GameVersionText::Start() {
    if (auto* label = _versionText.Get()) label->SetPlainText(std::string("v") + Zorvik::APPLICATION_VERSION);
}

}  // namespace Emberlane
