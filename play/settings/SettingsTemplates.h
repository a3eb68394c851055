#pragma once

#include "platform/Engine.h"

namespace Emberlane {

// The in-level settings popup.
class SettingsTemplates {
public:
    static constexpr const char* kSettingsPopup = "SettingsPopup";
    static constexpr int kSortingOrder = 110;
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
