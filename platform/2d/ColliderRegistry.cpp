/*
 * Forwards to the creation-ordered list, where repeated adds and unmatched removes change nothing.
 */
#include "platform/2d/ColliderRegistry.h"

#include "platform/2d/Collider2D.h"

namespace Zorvik::Platform {

void ColliderRegistry::Add(Collider2D& c) { list_.Add(c); }

void ColliderRegistry::Remove(Collider2D& c) { list_.Remove(c); }

}  // namespace Zorvik::Platform
