#pragma once

#include "platform/Engine.h"

namespace Emberlane {

// The level scene's outcome popups and the in-level coin shop panel.
class OutcomeTemplates {
public:
    static constexpr const char* kWinPopup = "WinPopup";
    static constexpr const char* kLosePopup = "LosePopup";
    static constexpr const char* kShopInGame = "ShopInGame";
    static constexpr int kPopupOrder = 100;
    static constexpr int kShopOrder = 130;
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
