/*
 * Shows the player a drag by moving a hand sprite from a piece to a free slot. Loop picks and
 * plays the moves, while Update runs each frame to hide the hand as soon as Waits holds and to
 * destroy the object after the first completed dish. The two share only the hand's active state.
 */
#include "play/tutorial/TutorialDragHand.h"

#include "core/utilities/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "play/board/GameMapUI.h"
#include "play/dish/MenuOrderController.h"
#include "play/hint/HintHandManager.h"
#include "play/input/InputController.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

// Tries each movable piece against each other open grill. The first grill with a free slot that
// holds only the piece's kind, and at least one of it, ends the search; the first free slot seen
// anywhere is kept as the fallback. `move` is written only when the result is true.
bool TutorialDragHand::FindMove(Move& move) {
    auto* board = ServiceLocator::Get<GameMapUI>();
    if (!board) return false;
    bool anyFound = false;
    for (auto& a : board->ListMachine) {
        GrillMachineUI* from = a.Get();
        if (!from || !from->IsOpen) continue;
        for (auto& m : from->Meals) {
            MealController* piece = m.Get();
            // Skips pieces the player could not usefully drag now: served, still moving or frozen.
            if (!piece || piece->Served() || piece->IsMoving() || piece->BreakFreezeTimes() > 0) continue;
            for (auto& b : board->ListMachine) {
                GrillMachineUI* to = b.Get();
                if (!to || to == from || !to->IsOpen) continue;
                int same = 0, other = 0, free = -1;
                for (int s = 0; s < to->SlotCount(); ++s) {
                    const MealController* there = to->Meals[s].Get();
                    // Keeps the first free slot. A taken slot with no piece in it counts as
                    // `other`, so its grill can only be a fallback.
                    if (!to->SlotTaken(s)) free = free < 0 ? s : free;
                    else if (there && there->IdMeal == piece->IdMeal) ++same;
                    else ++other;
                }
                if (free < 0) continue;
                const Move found{piece->transform().Position(), to->SlotTransform(free)->Position()};
                // For a piece of kind 5, a grill of 5, 5 and a free slot gives same = 2, other = 0
                // and wins at once. A grill of 5, 7 and a free slot, or an empty one, can only be
                // the fallback.
                if (same > 0 && other == 0) {
                    move = found;
                    return true;
                }
                if (!anyFound) {
                    move = found;
                    anyFound = true;
                }
            }
        }
    }
    return anyFound;
}

void TutorialDragHand::Start() { StartRoutine(Loop()); }

// A service that is not there counts as no reason to wait.
bool TutorialDragHand::Waits() {
    auto* input = ServiceLocator::Get<InputController>();
    if (input && input->isDragging) return true;
    const auto* hints = ServiceLocator::Get<HintHandManager>();
    return hints && hints->AnyShown();
}

void TutorialDragHand::Update() {
    auto* orders = ServiceLocator::Get<MenuOrderController>();
    if (orders && orders->mealsComplete > 0) {
        engine().Destroy(gameObject());
        return;
    }
    // Loop checks Waits only between moves, so without this the hand would stay in view for up to
    // 1.6 seconds after a piece is picked up.
    if (auto* h = hand.Get(); h && Waits()) h->SetActive(false);
}

P::Routine TutorialDragHand::Loop() {
    for (;;) {
        Move move;
        P::GameObject* h = hand.Get();
        if (!h || Waits() || !FindMove(move)) {
            if (h) h->SetActive(false);
            // This pause also keeps the loop from spinning: without it, a round that finds no move
            // would repeat without ever giving control back.
            co_await P::Wait::SecondsRealtime(kPauseSeconds);
            continue;
        }
        h->SetActive(true);
        // Both ends are shifted by the same 0.2 right and 0.3 down: for a piece at (1, 2) the hand
        // starts at (1.2, 1.7).
        h->transform().SetPosition({move.from.x + 0.2f, move.from.y - 0.3f, 0});
        P::TransformTweens::Move(h->transform(), {move.to.x + 0.2f, move.to.y - 0.3f, 0}, kMoveSeconds);
        // Waits 1.6 seconds in all: the 1 second move, then 0.6 with the hand resting on the
        // target slot.
        co_await P::Wait::SecondsRealtime(kMoveSeconds + kPauseSeconds);
    }
}

}  // namespace Emberlane
