/*
 * Turns pointer events into picking up, carrying and dropping a piece. Press selects a piece and
 * starts a drag, OnDrag moves it, and Release hands over to EndDrag, which places it, keeps it
 * selected or falls back to LetGo. The selection can outlive the drag, so a later tap on a slot
 * runs the same EndDrag without one. While a drag runs the canvas groups do not block raycasts;
 * each way of ending it must turn blocking back on.
 */
#include "play/input/InputController.h"

#include <charconv>
#include <string>

#include "core/utilities/ServiceLocator.h"
#include "platform/2d/Physics2D.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "play/board/GameMapUI.h"
#include "play/grill/GrillMachineUI.h"
#include "play/grill/WatchAdsMachine.h"
#include "play/hint/HintHandManager.h"
#include "play/hud/LevelInfoUI.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

// The slot index an object's name gives, or -1 when it is not a whole number.
int SlotNumber(const std::string& name) {
    int value = -1;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, value);
    return ec == std::errc() && ptr == end && !name.empty() ? value : -1;
}

}  // namespace

void InputController::Awake() { ServiceLocator::Register(*this); }

void InputController::Update() {
    HandleMouse();
    // Added after the pointer is handled, so a drag in this frame has already set the timer back
    // to 0.
    TimeAfk += static_cast<float>(engine().Time().deltaTime);
    if (TimeAfk > kIdleSeconds) {
        // Starting over makes the hint call repeat after each further idle stretch.
        TimeAfk = 0;
        if (auto* board = ServiceLocator::Get<GameMapUI>()) board->ShowHintMove();
    }
}

P::Vec2 InputController::ToWorld(P::Vec2 screen) const {
    P::Camera2D* camera = mainCamera.Get();
    return camera ? camera->ScreenToWorld(screen) : screen;
}

void InputController::DropServedSelection() {
    MealController* meal = currentSelectMeal.Get();
    // Goes on when the piece is served or no longer there, so a drag cannot stay open without a
    // piece.
    if (meal && !meal->Served()) return;
    if (isDragging) SetGroupsBlocking(true);
    isDragging = false;
    currentSelectMeal.Reset();
}

void InputController::HandleMouse() {
    DropServedSelection();
    auto& input = engine().Service<P::Input>();
    auto& ui = engine().Service<P::EventSystem>();
    for (const P::PointerEvent& e : input.PointerEvents()) {
        const P::Vec2 world = ToWorld(e.position);
        switch (e.action) {
            case P::PointerAction::Down:
                // A press over the interface never reaches the board.
                if (!ui.IsPointerOverUI(e.position)) Press(world);
                break;
            case P::PointerAction::Move:
                if (isDragging) OnDrag(world);
                break;
            case P::PointerAction::Up:
                if (isDragging || !ui.IsPointerOverUI(e.position)) Release(world);
                break;
            case P::PointerAction::Cancel:
                if (isDragging) LetGo();
                break;
        }
    }
    // A pointer held still may send no move event; this keeps the piece under it and the idle
    // timer at 0.
    if (isDragging && input.PointerHeld()) OnDrag(ToWorld(input.PointerPosition()));
}

bool InputController::TimeUp() {
    const auto* info = ServiceLocator::Get<LevelInfoUI>();
    return info && info->TimeUp();
}

void InputController::Press(P::Vec2 world) {
    // Out of time: the moves already made settle, no new one starts.
    if (TimeUp()) return;
    P::Collider2D* hit = P::Physics2D::OverlapPoint(world, dragLayer);
    MealController* meal = hit ? hit->GetComponent<MealController>() : nullptr;
    if (!meal || meal->BreakFreezeTimes() > 0 || meal->Served()) return;
    // Clears the old piece's selected look before the handle is overwritten; pressing the same
    // piece again keeps it.
    if (MealController* previous = currentSelectMeal.Get(); previous && previous != meal) ResetStateMeal();
    currentSelectMeal = P::Handle<MealController>(meal);
    BeginDrag(world);
}

void InputController::Release(P::Vec2 world) {
    if (isDragging) {
        EndDrag(world);
        return;
    }
    // No drag is running, so this is a tap. The advert lock is handled ahead of the clock check
    // and still responds when time is up.
    P::Collider2D* hit = P::Physics2D::OverlapPoint(world, slotMachineLayer);
    if (!hit) return;
    if (hit->gameObject().Layer() == BoardLayers::kUi) {
        if (auto* ads = hit->GetComponentInParent<WatchAdsMachine>()) ads->OnOpenAds();
        return;
    }
    // A tap on a slot is a new move: none once the clock has run out, not even
    // the selected piece's return to its own slot.
    if (TimeUp()) return;
    EndDrag(world);
}

void InputController::BeginDrag(P::Vec2 point) {
    MealController* meal = currentSelectMeal.Get();
    if (!meal) return;
    TimeAfk = 0;
    isDragging = true;
    const P::Vec3 at = meal->transform().Position();
    // x and y hold the gap between piece and pointer, z the piece's own depth. A piece at x 2
    // pressed at x 1.5 has a gap of 0.5, so moving the pointer to x 4 puts it at 4.5 without a
    // jump.
    offset = {at.x - point.x, at.y - point.y, at.z};
    meal->ShowSelected(true);
    if (auto* board = ServiceLocator::Get<GameMapUI>()) board->StopShake();
    if (auto* hands = ServiceLocator::Get<HintHandManager>()) hands->HideHint();
    // The level clock starts here on the first drag; later calls return at once.
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->StartCountDown();
    SetGroupsBlocking(false);
}

void InputController::OnDrag(P::Vec2 point) {
    MealController* meal = currentSelectMeal.Get();
    if (!meal) return;
    meal->transform().SetPosition({point.x + offset.x, point.y + offset.y, offset.z});
    TimeAfk = 0;
}

void InputController::EndDrag(P::Vec2 point) {
    MealController* meal = currentSelectMeal.Get();
    if (!meal) return;
    // Skipped for a tap, which never turned blocking off.
    if (isDragging) SetGroupsBlocking(true);
    isDragging = false;
    // The box around the point can touch several slots. They are tried in the order returned: a
    // slot that refuses the piece passes the turn to the next, and the first that accepts it, or
    // the piece's own, ends the search.
    for (P::Collider2D* c : P::Physics2D::OverlapBoxAll(point, {kDropBox, kDropBox}, 0, slotMachineLayer)) {
        auto* grill = c->GetComponentInParent<GrillMachineUI>();
        if (!grill) continue;
        const int s = SlotNumber(c->gameObject().Name());
        if (s < 0) continue;
        const bool own = grill == meal->MachineParent.Get() && s == meal->SlotIndex;
        if (!own && grill->SetMeal(*meal, s)) {
            // The selected look is cleared through the handle, so this comes before the handle is
            // reset.
            ResetStateMeal();
            currentSelectMeal.Reset();
            return;
        }
        if (own) {
            // The selection is kept here on purpose of the tap move: the next tap on a slot can
            // still place this piece.
            meal->GoBackSlot();
            return;
        }
    }
    // Nothing took the piece, so it returns to its slot and is deselected.
    LetGo();
}

void InputController::LetGo() {
    MealController* meal = currentSelectMeal.Get();
    // Blocking is restored even when the piece itself is gone.
    if (isDragging) SetGroupsBlocking(true);
    isDragging = false;
    if (!meal) return;
    ResetStateMeal();
    meal->GoBackSlot();
    currentSelectMeal.Reset();
}

void InputController::ResetStateMeal() {
    if (auto* meal = currentSelectMeal.Get()) meal->ShowSelected(false);
}

void InputController::SetGroupsBlocking(bool blocking) {
    for (auto& g : canvasGroup)
        if (auto* group = g.Get()) group->SetBlocksRaycasts(blocking);
}

}  // namespace Emberlane
