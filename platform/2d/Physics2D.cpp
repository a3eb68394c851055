#include "platform/2d/Physics2D.h"

#include "platform/2d/ColliderRegistry.h"
#include "platform/2d/LayerMask.h"
#include "platform/Engine.h"

namespace Zorvik::Platform {
namespace {

// Calls found(c) for each live collider in the mask that hit(c) accepts,
// in creation order, until found returns false. The shape tests reject by
// bounds first, so there is no separate broad phase.
template <class Hit, class Found>
void ForEachHit(int layerMask, Hit&& hit, Found&& found) {
    auto* reg = Engine::Current().FindService<ColliderRegistry>();
    if (!reg) return;
    for (Collider2D* c : reg->Colliders())
        if (LayerMask::Includes(layerMask, c->Layer()) && hit(*c) && !found(c)) return;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    Collider2D* first = nullptr;
    ForEachHit(
        layerMask, [&](const Collider2D& c) { return c.OverlapPoint(point); },
        [&](Collider2D* c) {
            first = c;
            return false;
        });
    return first;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    ForEachHit(
        layerMask, [&](const Collider2D& c) { return c.OverlapPoint(point); },
        [&](Collider2D* c) {
            out.push_back(c);
            return true;
        });
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
    Quad2D box = Quad2D::Box(center, size, angle);
    std::vector<Collider2D*> out;
    ForEachHit(
        layerMask, [&](const Collider2D& c) { return c.Overlaps(box); },
        [&](Collider2D* c) {
            out.push_back(c);
            return true;
        });
    return out;
}

}  // namespace Zorvik::Platform
