#pragma once

#include <string>

#include "lobby/widgets/MissingServiceNote.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"

namespace Emberlane {

// Sends the design event `eventName` on every click of the button on its
// object; without analytics the click sends nothing.
class TrackedButton final : public Zorvik::Platform::Component {
public:
    std::string eventName;

protected:
    void Awake() override;
    void Start() override;

private:
    Zorvik::Platform::Handle<Zorvik::Platform::Button> button_;
    MissingServiceNote missing_;
};

}  // namespace Emberlane
