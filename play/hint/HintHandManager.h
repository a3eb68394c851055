#pragma once

#include <array>

#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace Emberlane {

// The three hint hands pointing at the auto-pack, shuffle and time-freeze
// boosters. The board's idle hint asks for one when no dish can be shown;
// the level clock shows the time-freeze hand at its warnings. A shown hand
// stays until HideHint. One hand at a time: none shows while another hint
// hand is up or a booster tutorial's mask shows its own. Found through the
// ServiceLocator.
class HintHandManager final : public Zorvik::Platform::Component {
public:
    static constexpr int kFewIds = 10;

    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> HintAutoPack;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> HintShuffleBooster;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> HintFreezeBooster;
    // A booster tutorial's mask, with its own hand, while the tutorial runs.
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> BoosterTutorialMask;

    // Hides every hand and restarts the idle timer.
    void HideHint();
    // No three of a kind stand on the open grills: auto-pack below 10
    // countable ids on the board, else auto-pack or shuffle at even odds.
    void ShowHintNoMove();
    void ShowHintFreezeBooster();
    // Some hand is up: the first level's drag hand waits meanwhile.
    bool AnyShown() const;
    // Unfrozen pieces on the grills plus every id queued on their plates.
    static int CountIds();

protected:
    void Awake() override;

private:
    // A hand other than `hand` is up: another hint hand or the tutorial's.
    bool OtherHandUp(const Zorvik::Platform::Handle<Zorvik::Platform::GameObject>& hand) const;
    // The three hint hands.
    std::array<const Zorvik::Platform::Handle<Zorvik::Platform::GameObject>*, 3> Hands() const;
};

}  // namespace Emberlane
