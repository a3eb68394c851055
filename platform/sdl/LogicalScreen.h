#pragma once

namespace Zorvik::Platform {

class Engine;

// Tells the engine the size of the screen it is drawn into, in logical
// pixels: the cameras (CameraRegistry) and the pointer space (Input, which
// canvases without a size of their own follow).
class LogicalScreen {
public:
    static void Apply(Engine& engine, int width, int height);
    // True when the engine already uses this size.
    static bool Matches(Engine& engine, int width, int height);
};

}  // namespace Zorvik::Platform
