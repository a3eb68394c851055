#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// Registers what the meta features bring to an engine: the star chest's,
// the daily reward's and the piggy bank's asset types, their manager templates with their
// boot slots (the boot makes them behind their switches), and the
// templates of their popups; the shop's pack types and the shop panel,
// which takes the place of the level's coin shop stand-in.
class FeaturesInstaller {
public:
    static void Install(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
