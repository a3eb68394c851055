#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// A tutorial card that goes by itself after `seconds` (unscaled) or with the
// level's first dish, whichever comes first. It takes no touch.
class TutorialNote final : public Zorvik::Platform::Component {
public:
    double seconds = 6;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Emberlane
