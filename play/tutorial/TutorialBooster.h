#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "play/player/BoosterType.h"

namespace Emberlane {

class BoosterUI;

// A booster tutorial: switches the booster bar on, grants one booster of
// its type (saved) and covers the screen with its mask, which lets touches
// through only over that booster's button until the button is pressed.
class TutorialBooster final : public Zorvik::Platform::Component {
public:
    BoosterType boosterType = BoosterType::AutoPack;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> MaskTutorial;  // its first child marks the spot

    // The bar's button of this type; null when the scene has none.
    BoosterUI* FindButton() const;

protected:
    void Start() override;
};

}  // namespace Emberlane
