/*
 * Hands one screen size to both the cameras and the input service, and checks it against both, so
 * drawing and pointer positions share one coordinate space.
 */
#include "platform/sdl/LogicalScreen.h"

#include <algorithm>

#include "platform/2d/CameraRegistry.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace Zorvik::Platform {

void LogicalScreen::Apply(Engine& engine, int width, int height) {
    // Sizes are raised to at least 1 here, while Matches compares its arguments as given.
    width = std::max(width, 1);
    height = std::max(height, 1);
    engine.Service<CameraRegistry>().SetScreenSize(width, height);
    engine.Service<Input>().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

bool LogicalScreen::Matches(Engine& engine, int width, int height) {
    const auto& cameras = engine.Service<CameraRegistry>();
    const Vec2 input = engine.Service<Input>().ScreenSize();
    return cameras.ScreenWidth() == width && cameras.ScreenHeight() == height &&
           input.x == static_cast<float>(width) && input.y == static_cast<float>(height);
}

}  // namespace Zorvik::Platform
