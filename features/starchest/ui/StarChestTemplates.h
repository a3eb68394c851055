#pragma once

#include "platform/EngineFwd.h"

namespace Zorvik::Features::StarChest::UI {

// The star chest popup's template: a dimmed screen, the "Star Chest" panel
// with the progress bar and its text, the goal's reward icons, the claim
// button and the close button. Made hidden.
class StarChestTemplates {
public:
    static constexpr const char* kPopup = "StarChestPopup";
    static constexpr int kSortingOrder = 600;

    static void Register(Platform::Engine& engine);
};

}  // namespace Zorvik::Features::StarChest::UI
