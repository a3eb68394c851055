#pragma once

#include "core/CoreInstaller.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/sdl/LogicalScreen.h"

namespace Zorvik::Platform::Bench {

// Brings a fresh engine to the game's boot screen three frames in, on the
// 540 x 960 screen, as the screen tests draw it.
inline void StepToBootScreen(Engine& engine) {
    LogicalScreen::Apply(engine, 540, 960);
    CoreInstaller::Install(engine);
    engine.Scenes().LoadScene(0);
    for (int i = 0; i < 3; ++i) engine.Step(1 / 60.);
}

}  // namespace Zorvik::Platform::Bench
