#pragma once

#include <vector>

#include "platform/EngineService.h"
#include "platform/input/PointerEvent.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRect.h"

namespace Zorvik::Platform {

class GameObject;
class Graphic;
class Input;
class UiDrawList;

struct UiRaycastHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    UiRect screenRect;
};

// Routes the primary pointer to UI elements (see PointerHandlers.h), made
// with engine.Service<EventSystem>() and by every Canvas. It runs in the
// Input phase, right after Input, over the pointer events of the frame in
// order, so handlers and button listeners run before Update.
//
// A ray at a screen point hits every active raycast-target graphic whose
// screen rectangle holds the point, whose ray filter accepts it and that has
// no CanvasGroup above with blocksRaycasts off; the topmost comes first (the
// last drawn: higher canvas sorting order, then later in the hierarchy).
// Only the topmost hit, or its nearest ancestor with the handler, hears an
// event: what lies below it gets nothing.
class EventSystem : public EngineService {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Whether a graphic takes rays at the pointer's last position (false
    // before the pointer has had a position), or at a screen point.
    bool IsPointerOverUI() const;
    bool IsPointerOverUI(Vec2 screenPoint) const;
    std::vector<UiRaycastHit> RaycastAll(Vec2 screenPoint) const;
    // The topmost hit's object, or nullptr.
    GameObject* Raycast(Vec2 screenPoint) const;

    // Screen pixels the pointer must move from its press before a drag starts.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // The object holding the current press, and the topmost one under the pointer.
    GameObject* PressedObject() const { return pressed_.Get(); }
    GameObject* HoveredObject() const { return hovered_.empty() ? nullptr : hovered_.front().Get(); }

private:
    void Process();
    void Route(const PointerEvent& e);
    void Press(GameObject* hit);
    void Move(GameObject* hit);
    void Release(bool cancelled, GameObject* hit);
    void SetHover(GameObject* hit);
    PointerEventData Data() const;
    std::vector<UiRaycastHit> Cast(Vec2 screenPoint, bool topOnly) const;

    Input& input_;
    UiDrawList& drawList_;
    Subscription hook_;
    float dragThreshold_ = 10;

    Vec2 position_;
    Vec2 delta_;
    Vec2 pressPosition_;
    int pointerId_ = 0;
    Handle<GameObject> hit_;
    std::vector<Handle<GameObject>> hovered_;  // the hit first, then its ancestors
    Handle<GameObject> pressed_;     // got the down (or, without a down handler, the click handler)
    Handle<GameObject> downTarget_;
    Handle<GameObject> clickTarget_;
    Handle<GameObject> dragTarget_;
    bool pressing_ = false;
    bool dragging_ = false;
    bool clickEligible_ = false;
    bool havePosition_ = false;
};

}  // namespace Zorvik::Platform
