#pragma once

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace Emberlane {

// The lobby's popups, each hidden until opened: the part-complete popup,
// the fully-completed popup, the rate popup, the refill-heart popup, and
// the fade played when moving to the next building.
class LobbyPopups {
public:
    static constexpr int kSortingOrder = 130;

    struct Made {
        Zorvik::Platform::GameObject* partComplete = nullptr;
        Zorvik::Platform::GameObject* fullyCompleted = nullptr;
        Zorvik::Platform::Button* nextBuilding = nullptr;
        Zorvik::Platform::GameObject* rate = nullptr;
        Zorvik::Platform::Handle<Zorvik::Platform::GameObject> refill;
        Zorvik::Platform::GameObject* transition = nullptr;
    };
    static Made Build(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
