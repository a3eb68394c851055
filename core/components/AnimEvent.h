#pragma once

#include <functional>

#include "platform/object/Component.h"

namespace Emberlane {

// The end of an animation, called from its last key: runs the wired event.
class AnimEvent : public Zorvik::Platform::Component {
public:
    std::function<void()> OnDoneEvent;

    // Runs OnDoneEvent when one is wired.
    void OnDone();
};

}  // namespace Emberlane
