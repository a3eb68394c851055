#pragma once

#include "platform/object/Component.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// Shows "v" and the application's version in the text label on its object.
class GameVersionText : public Zorvik::Platform::Component {
protected:
    void Awake() override;
    void Start() override;

private:
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> _versionText;
};

}  // namespace Emberlane
