#pragma once

#include "platform/object/Component.h"
#include "platform/ui/RectTransform.h"

namespace Emberlane {

// A drawn pointer cursor: its object survives scene loads and cursorUI's
// pivot follows the pointer every frame. With hideCursor set, the system
// cursor is hidden from the first frame on.
class CustomCursor : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::RectTransform> cursorUI;
    bool hideCursor = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Emberlane
