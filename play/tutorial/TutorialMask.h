#pragma once

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/RectTransform.h"

namespace Emberlane {

// A full-screen mask that takes every touch but those over `maskRect`, which
// pass to what lies beneath. Filters the rays of the image on its object.
class TutorialMask final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::RectTransform> maskRect;

    // True: the mask takes (and blocks) a touch at this screen point.
    bool IsRaycastLocationValid(Zorvik::Platform::Vec2 screenPoint) const;

protected:
    void Awake() override;
};

}  // namespace Emberlane
