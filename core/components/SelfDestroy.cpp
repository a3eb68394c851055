/*
 * Passes the owning object and the delay to the engine.
 */
#include "core/components/SelfDestroy.h"

#include "platform/Engine.h"

namespace Emberlane {

void SelfDestroy::Destroy(float delay) { engine().Destroy(gameObject(), delay); }

}  // namespace Emberlane
