#pragma once

#include <memory>

#include "economy/hearts/HeartCurrency.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace Emberlane {

// The lobby's play button: pays one heart ("Play") and opens the level
// scene, or opens the refill-heart popup when the heart is refused. It acts
// once per scene: presses while the level scene loads pay nothing more.
class PlayBtn final : public Zorvik::Platform::Component {
public:
    static constexpr const char* kReason = "Play";

    std::shared_ptr<HeartCurrency> heartCurrency;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> refillPopup;

    void Play();

protected:
    void Awake() override;
};

}  // namespace Emberlane
