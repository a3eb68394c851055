#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/FrameTime.h"
#include "platform/object/GameObject.h"
#include "platform/routine/RoutineScheduler.h"

namespace Zorvik::Platform {

// Owns every scene object and runs their life-cycle moments (see Component
// for the rules). Objects belong to a scene by id; kPersistentScene holds the
// objects that survive scene loads.
class World {
public:
    static constexpr int kPersistentScene = -1;

    World(RoutineScheduler& routines, const FrameTime& time, Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active object in the active scene, or under `parent` (then in the
    // parent's scene), keeping local values.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Destroys the object and its children at the end of this frame, or after
    // `delaySeconds` of scaled time.
    void Destroy(GameObject& object, double delaySeconds = 0);
    void Destroy(Component& component);
    // Moves the object's whole tree (from its root) to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);
    // Destroys every object of a scene now, running OnDisable and OnDestroy
    // (and any object their moments make there).
    void DestroyScene(int sceneId);
    // Destroys every object now; the engine does it when it goes away.
    void DestroyAll();

    int ActiveSceneId() const { return activeScene_; }
    void SetActiveSceneId(int id) { activeScene_ = id; }

    // While one lives, Awake and OnEnable of new components wait; when the
    // outermost ends they run for every object made meanwhile, in order.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : w_(w) { ++w_.building_; }
        ~BuildScope() { w_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& w_;
    };
    bool Building() const { return building_ > 0; }

    // The first component of type T on an object active in the hierarchy, in
    // creation order over every loaded scene.
    template <class T>
    T* FindFirstActive() const {
        for (auto& go : objects_)
            if (!go->destroying_ && go->ActiveInHierarchy())
                if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllActive() const {
        std::vector<T*> out;
        for (auto& go : objects_)
            if (!go->destroying_ && go->ActiveInHierarchy())
                for (auto* t : go->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // First object with this name, active or not (root objects first).
    GameObject* FindObject(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    // Grows whenever the hierarchy changes: an object or component made or
    // destroyed, a parent, a sibling order, an active or enabled state (and
    // so whether a component is active and enabled). What was worked out
    // from the hierarchy holds while it stays the same.
    std::uint64_t Changes() const { return changes_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    // Frame phases, called by the engine.
    bool TakesFixedSteps() const { return !fixedList_.empty(); }  // some component called UseFixedUpdate
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrame();
    void RunDestroyPhase();

    Engine& engine() const { return engine_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Touch() { ++changes_; }
    void OnAttached(Component& c);
    void AddFixed(Component& c);
    void OnActiveChanged(GameObject& go) {
        Touch();
        ReconcileTree(go);
    }
    void OnParentChanged(GameObject& go);
    void OnEnabledChanged(Component& c) {
        Touch();
        Reconcile(c);
    }
    void Reconcile(Component& c);
    void ReconcileObject(GameObject& go);
    void ReconcileTree(GameObject& go);
    void EndBuild();
    void DestroyNow(const std::vector<GameObject*>& roots);
    void MarkTreeDestroying(GameObject& root);
    void DestroyComponentNow(Component& c);
    void Disable(Component& c);
    void TearDown(Component& c);
    template <class Fn>
    static void ForEachInTree(GameObject& root, Fn&& fn);
    template <class Pred>
    void DestroyRootsWhere(Pred&& pred);
    template <class Fn>
    static void ForEachLive(const std::vector<Component*>& list, Fn&& fn);

    RoutineScheduler& routines_;
    const FrameTime& time_;
    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;  // the components that take fixed steps
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    struct Delayed {
        Handle<GameObject> object;
        double due;
    };
    std::vector<Delayed> delayed_;
    std::vector<Handle<GameObject>> built_;
    int building_ = 0;
    int activeScene_ = 0;
    bool updateListDirty_ = false;
    bool fixedListDirty_ = false;
    std::uint64_t changes_ = 0;
};

}  // namespace Zorvik::Platform
