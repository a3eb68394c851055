#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// The tutorial templates of the content (content/play/TutorialLook.json,
// catalog key "play.tutorial_look"): each entry a template key with its
// kind ("drag", "note" or "booster"), its text, icon and booster.
class TutorialTemplates {
public:
    static constexpr const char* kCatalogKey = "play.tutorial_look";
    static constexpr int kSortingOrder = 60;  // over the HUD and the bar, under the popups
    // Registers the entries not registered yet; logs a file that cannot be read.
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
