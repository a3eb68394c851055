/*
 * Ties a collider's enabled state to its engine's ColliderRegistry, which Physics2D reads:
 * enabling adds it, disabling removes it.
 */
#include "platform/2d/Collider2D.h"

#include "platform/2d/ColliderRegistry.h"
#include "platform/2d/CreationOrderedList.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Platform {

Collider2D::Collider2D() : serial_(NextCreationSerial()) {}

int Collider2D::Layer() const { return gameObject().Layer(); }

void Collider2D::OnEnable() { engine().Service<ColliderRegistry>().Add(*this); }

void Collider2D::OnDisable() {
    // With no registry found there is no list to leave.
    if (auto* reg = engine().FindService<ColliderRegistry>()) reg->Remove(*this);
}

}  // namespace Zorvik::Platform
