#pragma once

#include "platform/Engine.h"

namespace Emberlane {

// The refill-heart popup, for the level scene and the lobby.
class RefillTemplates {
public:
    static constexpr const char* kRefillHeartPopup = "RefillHeartPopup";
    static constexpr int kSortingOrder = 120;
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
