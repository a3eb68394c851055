#pragma once

#include <string>

#include "platform/2d/Camera2D.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "play/effects/PuffEffect.h"

namespace Emberlane {

// The combo and the level's stars: each dish raises the combo, adds
// floor(1 + 0.4 x combo) stars and flies star trails to the star counter;
// the combo falls back to 1 after CountDownTime seconds without a dish.
// A dish after the failed panel has paid the stars adds nothing.
class ComboStarUI final : public Zorvik::Platform::Component {
public:
    static constexpr double kTrailSeconds = 0.75;

    Zorvik::Platform::Handle<Zorvik::Platform::Image> imgBarCommbo;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtStar;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtCombo;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> starImage;  // an interface object
    int CountDownTime = 8;
    float time = 0;
    int combo = 1;
    int Star = 0;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> starParticleGO;
    std::string trailStarGO;  // template key; its second child shows 0.38 s into the flight
    Zorvik::Platform::Handle<PuffEffect> barComboParitcle;
    Zorvik::Platform::Handle<Zorvik::Platform::Camera2D> mainCamera;

    void AddStar(Zorvik::Platform::Vec3 position);
    // Where the trails land: the star icon's centre in the world.
    Zorvik::Platform::Vec3 StarTarget() const;

protected:
    void Awake() override;
    void Update() override;

private:
    // The centre of an interface object in the world, through the main camera.
    Zorvik::Platform::Vec3 WorldOf(Zorvik::Platform::GameObject* ui) const;
};

}  // namespace Emberlane
