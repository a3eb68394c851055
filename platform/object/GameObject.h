/*
 * Stores an object's components and answers typed queries over it, its children and its parents.
 * AddComponent builds a component and hands it to Attach, which takes ownership and tells the
 * World. The queries pass over components already marked for destruction, although these stay in
 * the list until removed. Searches through children and parents also leave out inactive objects
 * unless asked to include them.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"

namespace Zorvik::Platform {

class Engine;
class World;

// A scene object: a name, an active flag, a transform and components. Made
// and destroyed through the World (Engine::CreateObject, Instantiate,
// Destroy); never owned by anyone else.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name, int scene);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& GetWorld() const { return *world_; }
    Engine& engine() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int SceneId() const { return scene_; }
    bool IsDestroying() const { return destroying_; }
    // Collider layer, 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Hidden objects are left out of hierarchy dumps.
    bool Hidden() const { return hidden_; }
    void SetHidden(bool hidden) { hidden_ = hidden; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        // T's constructor runs before Attach, so it has no owner yet and can't reach the object,
        // engine or World.
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move; the component itself stays at the same address when ownership
        // passes to the list.
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        // Goes in attach order and matches by dynamic_cast, so T may be a base class or an
        // interface, and the first match wins.
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object, children in order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, since everything below it is
        // inactive in the hierarchy too.
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        // An inactive object is passed over rather than ending the walk: with an inactive child
        // under an active parent, the parent is still searched.
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go.ActiveInHierarchy()) continue;
            if (auto* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    // The raw list, including components marked for destruction that the typed queries hide.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Appends to one shared vector, giving an object's own components first and then each
        // child's branch in order.
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.Children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    World* world_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int scene_;
    int layer_ = 0;
    // The object's own flag only; ActiveInHierarchy combines it with those of the parents.
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool hidden_ = false;
    bool freed_ = false;
};

}  // namespace Zorvik::Platform
