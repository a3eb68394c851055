/*
 * Works out what the groups at and above an object add up to, by walking from its transform to the
 * root and folding each live, enabled group into one value.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/object/GameObject.h"

namespace Zorvik::Platform {
namespace {

template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        for (const auto& c : t->gameObject().Components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && !g->IsDestroying() && g->Enabled()) fn(*g);
}

}  // namespace

// Starts from 1, which is also the result when there is no group; groups of 0.5 and 0.4 give 0.2.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.Alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.Interactable(); });
    return on;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.BlocksRaycasts(); });
    return on;
}

}  // namespace Zorvik::Platform
