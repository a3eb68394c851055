/*
 * Picks the tutorial entry for the current level on Start and instantiates its template, at once
 * or after a delay. A level without an entry opens nothing.
 */
#include "play/tutorial/TutorialManager.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/tween/TweenManager.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void TutorialManager::Start() {
    const TutorialConfigSO& config = Config ? *Config : TutorialConfigSO::Of(engine());
    const std::optional<TutorialData> tut = config.GetCurrentTut();
    if (!tut) return;
    // The delayed call takes its own copy of the entry, because `tut` is gone once Start returns.
    if (tut->LevelIndex == kDelayedLevelIndex)
        engine().Service<P::TweenManager>().DelayedCall(kDelaySeconds, [this, t = *tut] { Open(t); },
                                                        P::TweenTarget(*this), true);
    else
        Open(*tut);
}

void TutorialManager::Open(const TutorialData& tut) {
    // The key comes from a data file, so an unknown one is logged and skipped before Instantiate
    // is reached.
    if (!engine().Templates().Has(tut.TutGO)) {
        P::Log::Warning("Tutorial of level index " + std::to_string(tut.LevelIndex) + ": no template \"" + tut.TutGO + "\"");
        return;
    }
    P::GameObject* parent = container.Get();
    engine().Instantiate(tut.TutGO, parent ? &parent->transform() : nullptr);
}

}  // namespace Emberlane
