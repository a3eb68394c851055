/*
 * Forwards an animation's end to one callback, ignoring an unset one.
 */
#include "core/components/AnimEvent.h"

namespace Emberlane {

void AnimEvent::OnDone() {
    if (OnDoneEvent) OnDoneEvent();
}

}  // namespace Emberlane
