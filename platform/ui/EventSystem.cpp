/*
 * Turns the frame's pointer events into handler calls on game objects. Process passes each event
 * to Route, which notes position and hit and then calls Press, Move or Release; these share one
 * set of press state across pointer ids. Press fixes the targets for down, click and drag, and
 * later up and drag calls go to those even when the pointer has moved elsewhere. Hover is tracked
 * apart, as the chain from the hit object to its root. Targets are kept as handles and resolved at
 * each send.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiDrawList.h"

namespace Zorvik::Platform {
namespace {

// The live components of an object that implement H.
template <class H>
std::vector<Handle<Component>> Receivers(GameObject& go) {
    // Collected as handles, since a handler may destroy or disable a receiver further down the
    // list; Send checks each again just before calling it.
    std::vector<Handle<Component>> out;
    for (H* h : go.GetComponents<H>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->IsActiveAndEnabled()) out.emplace_back(c);
    return out;
}

// Whether the object has a live component that implements H.
template <class H>
bool HasReceiver(const GameObject& go) {
    for (const auto& c : go.Components())
        if (!c->IsDestroying() && c->IsActiveAndEnabled() && dynamic_cast<const H*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with a live H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent())
        if (HasReceiver<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

GameObject* FindDragTarget(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent())
        if (HasReceiver<IDragHandler>(t->gameObject()) || HasReceiver<IBeginDragHandler>(t->gameObject()))
            return &t->gameObject();
    return nullptr;
}

template <class H, class Fn>
void Send(GameObject* target, Fn&& fn) {
    if (!target) return;
    for (auto& h : Receivers<H>(*target))
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
}

bool Holds(const std::vector<Handle<GameObject>>& v, const GameObject* g) {
    return std::any_of(v.begin(), v.end(), [g](const Handle<GameObject>& h) { return h.Raw() == g; });
}

}  // namespace

EventSystem::EventSystem(Engine& engine)
    : input_(engine.Service<Input>()), drawList_(engine.Service<UiDrawList>()) {
    hook_ = engine.AddHook(Engine::Phase::Input, HookOrder::kUiEvents, [this] { Process(); });
}

EventSystem::~EventSystem() = default;

bool EventSystem::IsPointerOverUI() const {
    return input_.HasPointerPosition() && IsPointerOverUI(input_.PointerPosition());
}

bool EventSystem::IsPointerOverUI(Vec2 screenPoint) const { return !Cast(screenPoint, true).empty(); }

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) const { return Cast(screenPoint, false); }

GameObject* EventSystem::Raycast(Vec2 screenPoint) const {
    auto hits = Cast(screenPoint, true);
    return hits.empty() ? nullptr : hits.front().object;
}

std::vector<UiRaycastHit> EventSystem::Cast(Vec2 screenPoint, bool topOnly) const {
    std::vector<UiRaycastHit> hits;
    const auto& items = drawList_.Collect(true);
    // Walked backwards, because what is drawn last lies on top; the first hit is the topmost and
    // is all that topOnly needs.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->raycastable || !it->screenRect.Contains(screenPoint) || !it->graphic->AcceptsRay(screenPoint)) continue;
        hits.push_back({it->graphic, it->object, it->screenRect});
        if (topOnly) break;
    }
    return hits;
}

void EventSystem::Process() {
    const auto events = input_.PointerEvents();
    for (const auto& e : events) Route(e);
}

void EventSystem::Route(const PointerEvent& e) {
    // Must come before position_ is overwritten. The first event has nothing to compare with and
    // gives zero; moving from (100, 50) to (103, 54) gives (3, 4).
    delta_ = havePosition_ ? e.position - position_ : Vec2{};
    position_ = e.position;
    pointerId_ = e.pointerId;
    havePosition_ = true;
    GameObject* hit = Raycast(e.position);
    hit_ = hit;
    switch (e.action) {
        case PointerAction::Down:
            // A second press without an up ends the first as cancelled: its down target gets
            // OnPointerUp, but no click follows.
            if (pressing_) Release(true, hit);
            Press(hit);
            break;
        case PointerAction::Move:
            Move(hit);
            break;
        case PointerAction::Up:
            Release(false, hit);
            break;
        case PointerAction::Cancel:
            Release(true, hit);
            break;
    }
}

void EventSystem::Press(GameObject* hit) {
    SetHover(hit);
    pressPosition_ = position_;
    downTarget_ = FindHandler<IPointerDownHandler>(hit);
    clickTarget_ = FindHandler<IPointerClickHandler>(hit);
    dragTarget_ = FindDragTarget(hit);
    pressed_ = downTarget_ ? downTarget_ : clickTarget_;
    pressing_ = true;
    dragging_ = false;
    clickEligible_ = true;
    const auto data = Data();
    Send<IPointerDownHandler>(downTarget_.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(GameObject* hit) {
    SetHover(hit);
    if (!pressing_) return;
    // The distance counts from the press point, not from the last event: with a threshold of 10, a
    // press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
    if (!dragging_ && dragTarget_ && (position_ - pressPosition_).Length() >= dragThreshold_) {
        dragging_ = true;
        // Dragging something other than the pressed button (a list under
        // it) means the press is no click.
        if (!(dragTarget_ == clickTarget_)) clickEligible_ = false;
        const auto data = Data();
        Send<IBeginDragHandler>(dragTarget_.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The event that starts a drag falls through to here, so OnBeginDrag and the first OnDrag come
    // from the same move.
    if (dragging_) {
        const auto data = Data();
        Send<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(bool cancelled, GameObject* hit) {
    if (pressing_) {
        // The handler is looked up again from the release point: ending on another child of the
        // same button still clicks, ending on a different button does not.
        const bool click = !cancelled && clickEligible_ && clickTarget_ &&
                           FindHandler<IPointerClickHandler>(hit) == clickTarget_.Get();
        // Taken while pressed_ and dragging_ still describe the gesture, so the up, click and
        // end-drag handlers all see how it ended.
        const auto data = Data();
        pressing_ = false;
        Send<IPointerUpHandler>(downTarget_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        if (click) Send<IPointerClickHandler>(clickTarget_.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (dragging_) Send<IEndDragHandler>(dragTarget_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        dragging_ = false;
        pressed_ = downTarget_ = clickTarget_ = dragTarget_ = nullptr;
    }
    // Every release ends hover, even with no press under way; the next move or press over an
    // object enters it again.
    SetHover(nullptr);
}

// Keeps ancestors hovered while the pointer moves between their children. Going from B to C, both
// directly under A, sends exit to B and enter to C, and nothing to A. Exits run from the innermost
// object outwards, enters from the root inwards.
void EventSystem::SetHover(GameObject* hit) {
    std::vector<Handle<GameObject>> chain;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) chain.emplace_back(t->gameObject());
    auto old = std::exchange(hovered_, chain);
    const auto data = Data();
    for (auto& h : old)
        if (GameObject* g = h.Get(); g && !Holds(chain, g))
            Send<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* g = it->Get(); g && !Holds(old, g))
            Send<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
}

PointerEventData EventSystem::Data() const {
    PointerEventData d;
    d.position = position_;
    d.delta = delta_;
    d.pressPosition = pressPosition_;
    d.pressed = pressed_;
    d.hit = hit_;
    d.dragging = dragging_;
    d.pointerId = pointerId_;
    return d;
}

}  // namespace Zorvik::Platform
