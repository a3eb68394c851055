#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "play/look/BindClick.h"

namespace Emberlane {

// Shows `panel` when the Button on its object is clicked.
class OpenPanelButton final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> panel;

protected:
    void Awake() override {
        BindClick(*this, GetComponent<Zorvik::Platform::Button>(), [this] {
            if (auto* go = panel.Get()) go->SetActive(true);
        });
    }

private:
};

}  // namespace Emberlane
