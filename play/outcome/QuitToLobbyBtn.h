#pragma once

#include "platform/object/Component.h"
#include "play/look/BindClick.h"

namespace Emberlane {

// A button that leads to the lobby, once per scene.
class QuitToLobbyBtn final : public Zorvik::Platform::Component {
public:
    void QuitToLobby();

protected:
    void Awake() override;

private:
};

}  // namespace Emberlane
