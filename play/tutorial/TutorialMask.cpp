/*
 * Installs a raycast filter on the object's image that refuses touches inside one rect and takes
 * the rest.
 */
#include "play/tutorial/TutorialMask.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void TutorialMask::Awake() {
    if (auto* image = GetComponent<P::Image>())
        image->SetRaycastFilter([self = P::Handle<TutorialMask>(*this)](P::Vec2 p) {
            const TutorialMask* mask = self.Get();
            return !mask || mask->IsRaycastLocationValid(p);
        });
}

// With no rect set there is no opening, and the whole mask blocks.
bool TutorialMask::IsRaycastLocationValid(P::Vec2 screenPoint) const {
    const P::RectTransform* spot = maskRect.Get();
    return !spot || !spot->ContainsScreenPoint(screenPoint);
}

}  // namespace Emberlane
