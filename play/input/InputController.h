#pragma once

#include <vector>

#include "platform/2d/Camera2D.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "play/board/BoardLayers.h"
#include "play/meal/MealController.h"

namespace Emberlane {

// Turns the primary pointer into moves on the board: press on a piece to
// pick it up, release over a slot to drop it; a press and release over the
// piece's own slot keeps it selected for a tap on a slot. A tap on the
// advert lock asks for the advert. Owns the idle timer (the board's hint
// after 8 s without a drag) and the end-of-level flag.
//
// Each of the frame's pointer events is handled in order, so a press and
// release within one frame make a tap. A held piece is resolved on release
// wherever the pointer is, over an interface element too. A piece that a
// dish has taken is never picked up and stops being selected. Once the
// level clock has run out no piece is picked up and a tap on a slot moves
// nothing, the selected piece included, until a revive adds time; a piece
// held as the clock ran out is still dropped where it is released.
class InputController final : public Zorvik::Platform::Component {
public:
    static constexpr float kIdleSeconds = 8;
    static constexpr float kDropBox = 0.25f;

    Zorvik::Platform::Handle<MealController> currentSelectMeal;
    bool isDragging = false;
    Zorvik::Platform::Vec3 offset;
    int dragLayer = BoardLayers::kDragMask;
    int slotMachineLayer = BoardLayers::kSlotMask;
    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::CanvasGroup>> canvasGroup;
    Zorvik::Platform::Handle<Zorvik::Platform::Camera2D> mainCamera;
    float TimeAfk = 0;
    bool IsEndGame = false;

    void HandleMouse();
    void BeginDrag(Zorvik::Platform::Vec2 worldPos);
    void OnDrag(Zorvik::Platform::Vec2 worldPos);
    void EndDrag(Zorvik::Platform::Vec2 worldPos);
    void ResetStateMeal();

protected:
    void Awake() override;
    void Update() override;

private:
    Zorvik::Platform::Vec2 ToWorld(Zorvik::Platform::Vec2 screen) const;
    static bool TimeUp();
    void Press(Zorvik::Platform::Vec2 world);
    void Release(Zorvik::Platform::Vec2 world);
    void LetGo();
    void DropServedSelection();
    void SetGroupsBlocking(bool blocking);
};

}  // namespace Emberlane
