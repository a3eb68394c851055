#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// Lets an event remove the object it sits on.
class SelfDestroy : public Zorvik::Platform::Component {
public:
    // Destroys this object (and its children) after `delay` seconds of game
    // time; 0 or less: at the end of this frame.
    void Destroy(float delay);
};

}  // namespace Emberlane
