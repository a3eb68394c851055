#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "play/look/BindClick.h"

namespace Emberlane {

// Hides its object when one of its buttons is clicked.
class PanelCloser final : public Zorvik::Platform::Component {
public:
    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::Button>> buttons;

protected:
    void Awake() override {
        for (auto& b : buttons) BindClick(*this, b.Get(), [this] { gameObject().SetActive(false); });
    }

private:
};

}  // namespace Emberlane
