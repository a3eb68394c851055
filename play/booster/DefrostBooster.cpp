/*
 * Thaws every unserved iced piece on the board in one firing. CanTrigger and OnTrigger share one
 * search, so they agree on whether there is work. Freeze counts drop at once, pictures and sound
 * follow on timers, and the affected grills are checked for matches last.
 */
#include "play/booster/DefrostBooster.h"

#include <algorithm>
#include <vector>

#include "core/utilities/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/audio/SoundManager.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "play/board/GameMapUI.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {
// Skips grills and pieces whose handles are dead.
std::vector<P::Handle<MealController>> IcedPieces() {
    std::vector<P::Handle<MealController>> iced;
    if (auto* board = ServiceLocator::Get<GameMapUI>())
        for (auto& g : board->ListMachine)
            if (GrillMachineUI* grill = g.Get())
                for (auto& m : grill->Meals)
                    if (MealController* meal = m.Get(); meal && !meal->Served() && meal->BreakFreezeTimes() > 0)
                        iced.push_back(m);
    return iced;
}
}  // namespace

bool DefrostBooster::CanTrigger() const { return !IcedPieces().empty(); }

bool DefrostBooster::OnTrigger() {
    const auto iced = IcedPieces();
    if (iced.empty()) return false;
    auto& tweens = engine().Service<P::TweenManager>();
    std::vector<P::Handle<GrillMachineUI>> grills;
    for (auto& m : iced) {
        MealController* meal = m.Get();
        // A count of 3 goes straight to 0, so the match check below already sees the piece thawed;
        // only its picture waits 0.4 seconds.
        meal->SetBreakFreezeTimes(0);
        tweens.DelayedCall(0.4, [m] {
            if (auto* piece = m.Get()) piece->UpdateBreakSprite();
        }, P::TweenTarget(*this), true);
        if (!hammaerGO.empty())
            if (P::Handle<P::GameObject> fx = engine().Instantiate(hammaerGO)) {
                fx->transform().SetPosition(meal->transform().Position());
                engine().Destroy(*fx, 1.0);
            }
        // Lists each grill once: three thawed pieces on one grill cause a single CheckMatch.
        if (std::find(grills.begin(), grills.end(), meal->MachineParent) == grills.end()) grills.push_back(meal->MachineParent);
    }
    tweens.DelayedCall(0.2, [this] { engine().Service<P::SoundManager>().PlaySfx(audioEffect); }, P::TweenTarget(*this), true);
    // Runs after the loop, so a match can include several pieces thawed together.
    for (auto& g : grills)
        if (GrillMachineUI* grill = g.Get()) grill->CheckMatch();
    return true;
}

}  // namespace Emberlane
