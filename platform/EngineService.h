#pragma once

#include "platform/EngineFwd.h"

namespace Zorvik::Platform {

// A subsystem that lives with the engine, made on first use through
// Engine::Service<T>(). T's constructor takes the Engine& and may add hooks.
// Services are destroyed after the world, in reverse order of creation.
class EngineService {
public:
    virtual ~EngineService() = default;
};

}  // namespace Zorvik::Platform
