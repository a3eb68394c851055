/*
 * Links objects to their World: flag changes and new components are stored here first, then
 * reported to it.
 */
#include "platform/object/GameObject.h"

#include "platform/object/World.h"

namespace Zorvik::Platform {

GameObject::GameObject(World& world, std::string name, int scene)
    : world_(&world), name_(std::move(name)), transform_(*this), scene_(scene) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return world_->engine(); }

bool GameObject::ActiveInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Set before OnAttached, so the component can reach its object and World from then on.
    ref.owner_ = this;
    components_.push_back(std::move(c));
    world_->OnAttached(ref);
}

}  // namespace Zorvik::Platform
