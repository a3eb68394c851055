#pragma once

#include <vector>

#include "platform/2d/CreationOrderedList.h"
#include "platform/EngineService.h"

namespace Zorvik::Platform {

class Collider2D;

// The colliders of one engine that are active and enabled, in creation
// order. Colliders join in OnEnable and leave in OnDisable; Physics2D reads it.
class ColliderRegistry final : public EngineService {
public:
    explicit ColliderRegistry(Engine&) {}

    const std::vector<Collider2D*>& Colliders() const { return list_.Items(); }
    std::size_t Count() const { return list_.Size(); }

private:
    friend class Collider2D;
    void Add(Collider2D& c);
    void Remove(Collider2D& c);

    CreationOrderedList<Collider2D> list_;
};

}  // namespace Zorvik::Platform
