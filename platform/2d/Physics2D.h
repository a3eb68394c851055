#pragma once

#include <vector>

#include "platform/2d/Collider2D.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {

// Overlap queries over the colliders of Engine::Current() that are active and
// enabled and whose layer is in `layerMask` (see LayerMask). Results are in
// collider creation order, so OverlapPoint gives the earliest-made hit.
// Touching counts: a point on an edge is inside, boxes sharing an edge
// overlap. Pointers are for use now: keep a Handle to hold on to one past
// the destroy phase.
class Physics2D {
public:
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = ~0);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = ~0);
    // Colliders overlapping a box of `size` centred on `center` and turned
    // `angle` degrees counter-clockwise about it.
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask = ~0);
};

}  // namespace Zorvik::Platform
