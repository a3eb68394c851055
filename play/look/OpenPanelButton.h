#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "play/look/ClickBindings.h"

namespace Emberlane {

// Shows `panel` when the Button on its object is clicked.
class OpenPanelButton final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> panel;

protected:
    void Awake() override {
        clicks_.Bind(GetComponent<Zorvik::Platform::Button>(), [this] {
            if (auto* go = panel.Get()) go->SetActive(true);
        });
    }

private:
    ClickBindings clicks_;
};

}  // namespace Emberlane
