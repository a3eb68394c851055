#pragma once

namespace Zorvik {

// Runs once before the first scene loads: 60 frames per second, one pointer.
class GameInitializer {
public:
    static void Initialize();
};

}  // namespace Zorvik
