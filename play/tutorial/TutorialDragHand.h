#pragma once

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"

namespace Emberlane {

// The first level's hand: it moves again and again from a piece to a slot
// where it brings a dish closer, hides while a piece is held or a hint hand
// is up (one hand at a time; a hint hand stays until the player acts), and
// the whole tutorial goes with the first dish. It takes no touch.
class TutorialDragHand final : public Zorvik::Platform::Component {
public:
    static constexpr double kMoveSeconds = 1.0;
    static constexpr double kPauseSeconds = 0.6;

    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> hand;  // a world sprite

    struct Move {
        Zorvik::Platform::Vec3 from, to;
    };
    // A drag that puts a piece next to its own kind; else any drag to a free slot.
    static bool FindMove(Move& move);

protected:
    void Start() override;
    void Update() override;

private:
    Zorvik::Platform::Routine Loop();
    // A piece is held or a hint hand is up.
    static bool Waits();
};

}  // namespace Emberlane
