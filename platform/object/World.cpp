/*
 * Owns the scene objects and drives their components through Awake, OnEnable, Start, the update
 * passes, OnDisable and OnDestroy. Changes of active state, enabled state or parent end in
 * Reconcile, which compares the wanted state with what has already run. Destroy marks and queues,
 * and RunDestroyPhase frees later, while DestroyScene and DestroyAll free during the call. Moments
 * can call back into the world at nearly any point, so flags are set before the calls, and loops
 * use handles or indices instead of iterators.
 */
#include "platform/object/World.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace Zorvik::Platform {

World::World(RoutineScheduler& routines, const FrameTime& time, Engine& engine)
    : routines_(routines), time_(time), engine_(engine) {}

World::~World() { DestroyAll(); }

// Preorder over a tree, children in their order. The tree may not change
// while it is walked.
template <class Fn>
void World::ForEachInTree(GameObject& root, Fn&& fn) {
    // Children are pushed in reverse so that the first one is popped first: a root with children A
    // and B is visited as root, A, A's descendants, B.
    std::vector<Transform*> stack{&root.transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        fn(t->gameObject());
        auto& ch = t->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
}

void World::DestroyAll() {
    DestroyRootsWhere([](const GameObject&) { return true; });
    // Frees whatever is left once the bounded rounds have run out.
    objects_.clear();
}

template <class Pred>
void World::DestroyRootsWhere(Pred&& pred) {
    // Moments of the dying may make new objects there; bounded so a cycle
    // cannot hang.
    for (int round = 0; round < 64; ++round) {
        // Collected afresh each round, since DestroyNow removes objects and moments may add some.
        // Children need no test of their own, because they go with their root.
        std::vector<GameObject*> roots;
        for (auto& go : objects_)
            if (!go->transform_.Parent() && pred(*go)) roots.push_back(go.get());
        if (roots.empty()) return;
        DestroyNow(roots);
    }
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    int scene = parent ? parent->gameObject().scene_ : activeScene_;
    Touch();
    // Objects are held by unique_ptr, so references to them stay valid when this vector grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), scene));
    GameObject& go = *objects_.back();
    if (parent) {
        go.transform_.parent_ = parent;
        parent->children_.push_back(&go.transform_);
    }
    // Recorded so that EndBuild reconciles the object once the outermost scope closes.
    if (building_) built_.emplace_back(go);
    return go;
}

GameObject* World::FindObject(std::string_view name) const {
    // Two passes let a root win over an earlier-made child of the same name. Objects awaiting
    // destruction are skipped in both.
    for (auto& go : objects_)
        if (!go->transform_.Parent() && !go->destroying_ && go->name_ == name) return go.get();
    for (auto& go : objects_)
        if (!go->destroying_ && go->name_ == name) return go.get();
    return nullptr;
}

void World::Destroy(GameObject& object, double delaySeconds) {
    if (object.destroying_) return;
    // A delayed object is not marked yet, so it goes on running, and can still be destroyed sooner
    // by another call.
    if (delaySeconds > 0) {
        delayed_.push_back({Handle<GameObject>(object), time_.time + delaySeconds});
        return;
    }
    MarkTreeDestroying(object);
    destroyQueue_.emplace_back(object);
}

void World::MarkTreeDestroying(GameObject& root) {
    Touch();
    // The mark takes effect at once: update passes and searches skip the tree and its routines
    // stop, although the objects stay in memory until DestroyNow.
    ForEachInTree(root, [this](GameObject& go) {
        go.destroying_ = true;
        for (auto& c : go.components_) routines_.StopAll(c.get());
    });
}

void World::Destroy(Component& component) {
    if (component.destroying_) return;
    Touch();
    component.destroying_ = true;
    routines_.StopAll(&component);
    componentDestroyQueue_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Starts at the root because a tree shares one scene: new children and reparented trees take
    // the scene of their parent.
    ForEachInTree(object.transform_.Root().gameObject(), [](GameObject& go) { go.scene_ = kPersistentScene; });
}

void World::DestroyScene(int sceneId) {
    DestroyRootsWhere([sceneId](const GameObject& go) { return go.scene_ == sceneId; });
}

void World::OnAttached(Component& c) {
    Touch();
    // Remembering the index lets TearDown clear the entry without a search.
    c.slot_ = updateList_.size();
    updateList_.push_back(&c);
    if (c.fixedUpdate_) AddFixed(c);
    if (building_) {
        built_.emplace_back(c.gameObject());
        return;
    }
    Reconcile(c);
}

void World::AddFixed(Component& c) { fixedList_.push_back(&c); }

void World::OnParentChanged(GameObject& go) {
    Touch();
    Transform* p = go.transform_.Parent();
    // An object moved to the top level has no parent to take a scene from and keeps its own.
    if (p) {
        const int scene = p->gameObject().scene_;
        ForEachInTree(go, [scene](GameObject& o) { o.scene_ = scene; });
    }
    // Taken out of a tree whose destroy is pending: its own destroy goes on.
    if (go.destroying_ && !go.freed_ && (!p || !p->gameObject().destroying_)) destroyQueue_.emplace_back(go);
    // Whether an object is active depends on its ancestors, so the whole moved tree is checked
    // again.
    ReconcileTree(go);
}

// Brings one component's Awake / OnEnable / OnDisable in line with its state.
void World::Reconcile(Component& c) {
    if (building_) {  // settled when the build ends
        built_.emplace_back(c.gameObject());
        return;
    }
    GameObject& go = c.gameObject();
    bool active = go.ActiveInHierarchy() && !go.destroying_ && !c.destroying_;
    if (active && !c.awoken_) {
        // Set before the call, so that a nested Reconcile from within Awake does not run it twice.
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated or destroyed the object, so the state is read again before
        // OnEnable is considered.
        active = go.ActiveInHierarchy() && !go.destroying_ && !c.destroying_;
    }
    // The enabled flag enters here and not above, so a disabled component on an active object
    // still gets its Awake.
    bool wantLive = active && c.enabled_;
    if (wantLive != c.live_) Touch();
    if (wantLive && !c.live_) {
        c.live_ = true;
        c.OnEnable();
    } else if (!wantLive && c.live_) {
        c.live_ = false;
        routines_.StopAll(&c);
        c.OnDisable();
    }
}

void World::ReconcileObject(GameObject& go) {
    // A moment may free this very object, for instance through DestroyScene; the handle reveals
    // that before components_ is read again. The loop goes by index because moments may also add
    // components.
    Handle<GameObject> keep(go);
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Reconcile(*go.components_[i]);
        if (!keep) return;
    }
}

void World::ReconcileTree(GameObject& go) {
    // Handles are gathered before any moment runs, since moments may change the tree during a walk
    // or free objects further down the list.
    std::vector<Handle<GameObject>> order;
    ForEachInTree(go, [&order](GameObject& o) { order.emplace_back(o); });
    if (building_) {  // settled when the build ends
        built_.insert(built_.end(), order.begin(), order.end());
        return;
    }
    for (auto& h : order)
        if (auto* o = h.Get()) ReconcileObject(*o);
}

void World::EndBuild() {
    if (--building_ > 0) return;
    // Moved to a local so that a build opened by one of these moments fills a fresh list. An
    // object can be listed several times; a repeat finds its state already settled.
    auto built = std::move(built_);
    built_.clear();
    for (auto& h : built)
        if (auto* o = h.Get()) ReconcileObject(*o);
}

// Components joining the list meanwhile wait for the next pass.
template <class Fn>
void World::ForEachLive(const std::vector<Component*>& list, Fn&& fn) {
    // The list may grow and reallocate during the pass, hence the index. It shrinks in
    // RunDestroyPhase, and until then removed components leave null entries, so indices below n
    // stay valid.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->live_ || c->destroying_ || c->owner_->destroying_) continue;
        fn(*c);
    }
}

void World::RunFixedUpdate() {
    ForEachLive(fixedList_, [](Component& c) {
        // Start is run by RunUpdate, so a new component takes no fixed step before its first
        // update pass.
        if (c.started_) c.FixedUpdate();
    });
}

void World::RunUpdate() {
    ForEachLive(updateList_, [](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
            // Start may have disabled or destroyed its own component, in which case the first
            // Update is dropped.
            if (!c.live_ || c.destroying_ || c.owner_->destroying_) return;
        }
        c.Update();
    });
}

void World::RunLateUpdate() {
    ForEachLive(updateList_, [](Component& c) {
        if (c.started_) c.LateUpdate();
    });
}

void World::RunEndOfFrame() {
    ForEachLive(updateList_, [](Component& c) {
        if (c.started_) c.OnEndOfFrame();
    });
}

void World::RunDestroyPhase() {
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (time_.time + kTimeSlack >= it->due) {
            // Without a delay, Destroy adds to destroyQueue_ and not to delayed_, so the iterator
            // stays valid. The object is then freed by the rounds below in this same call.
            if (auto* go = it->object.Get()) Destroy(*go);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    // Moments of destroyed objects may destroy more; bounded so a cycle
    // cannot hang the frame.
    for (int round = 0; round < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        // Each queue is emptied into a local first, so that moments can queue more for the next
        // round while this one is being worked through.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : comps)
            if (auto* c = h.Get()) DestroyComponentNow(*c);
        auto queued = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> roots;
        for (auto& h : queued)
            if (auto* go = h.Get()) roots.push_back(go);
        if (!roots.empty()) DestroyNow(roots);
    }
    if (updateListDirty_) {
        // Compaction waits until here because erasing during a pass would shift entries. Slots are
        // renumbered afterwards, or TearDown would clear the wrong component.
        std::erase(updateList_, nullptr);
        for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->slot_ = i;
        updateListDirty_ = false;
    }
    if (fixedListDirty_) {
        std::erase(fixedList_, nullptr);
        fixedListDirty_ = false;
    }
}

void World::Disable(Component& c) {
    if (!c.live_) return;
    Touch();
    // Cleared before OnDisable, so a nested call returns at the test above and the moment runs
    // once.
    c.live_ = false;
    routines_.StopAll(&c);
    c.OnDisable();
}

void World::TearDown(Component& c) {
    Touch();
    c.destroying_ = true;
    // A component that never had its Awake gets no OnDestroy. Routines are stopped after it, which
    // also ends those it started.
    if (c.awoken_) c.OnDestroy();
    routines_.StopAll(&c);
    c.subscriptions_.Dispose();
    // Nulling instead of erasing keeps the other slots right and lets a pass that is under way
    // continue.
    updateList_[c.slot_] = nullptr;
    updateListDirty_ = true;
    if (c.fixedUpdate_) {  // the list is short: the few components that take fixed steps
        auto it = std::find(fixedList_.begin(), fixedList_.end(), &c);
        if (it != fixedList_.end()) *it = nullptr;
        fixedListDirty_ = true;
    }
}

void World::DestroyComponentNow(Component& c) {
    c.destroying_ = true;
    Disable(c);
    TearDown(c);
    Touch();
    auto& comps = c.owner_->components_;
    // Looked up after the moments have run, since they may have changed the component list.
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) {
        // Taking ownership first means the destructor runs after the erase, when the list is whole
        // again.
        auto dying = std::move(*it);
        comps.erase(it);
    }
}

void World::DestroyNow(const std::vector<GameObject*>& roots) {
    // Every object of every tree, parents before children; a root that lies
    // inside another root's tree is taken once.
    std::vector<GameObject*> tree;
    for (GameObject* root : roots) {
        if (root->freed_) continue;
        MarkTreeDestroying(*root);
        ForEachInTree(*root, [&tree](GameObject& go) {
            // Covers a child listed before its ancestor: the child's tree is already taken when
            // the ancestor's walk reaches it.
            if (go.freed_) return;
            go.freed_ = true;
            tree.push_back(&go);
        });
    }
    // Objects of the trees are freed only below, so the pointers stay valid
    // while the moments run.
    for (GameObject* go : tree)
        for (std::size_t i = 0; i < go->components_.size(); ++i) Disable(*go->components_[i]);
    // A separate loop, so OnDisable has run across all the trees before the first OnDestroy.
    for (GameObject* go : tree)
        for (std::size_t i = 0; i < go->components_.size(); ++i) TearDown(*go->components_[i]);
    // Children added to the trees by the moments above are destroyed next round.
    for (GameObject* go : tree)
        for (Transform* ch : go->transform_.Children())
            if (!ch->gameObject().freed_) {
                // The parent is about to be freed, so the link is cut here. Its child list is left
                // alone because it is being iterated. Now without a parent, the object can also be
                // found by DestroyRootsWhere.
                ch->parent_ = nullptr;
                MarkTreeDestroying(ch->gameObject());
                destroyQueue_.emplace_back(ch->gameObject());
            }
    // Any object of the trees now under a surviving parent (the roots, or one
    // moved by a moment) leaves it.
    for (GameObject* go : tree)
        if (Transform* p = go->transform_.Parent(); p && !p->gameObject().freed_) go->transform_.DetachFromParent();
    Touch();
    // Keeps the order of the remaining objects, which the searches rely on for creation order.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return p->freed_; });
}

}  // namespace Zorvik::Platform
