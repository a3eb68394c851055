/*
 * Starts out with a LocalGameServices that has no file; Local() finds it by dynamic_cast, so it
 * gives null once another kind of client is installed.
 */
#include "platform/gameservices/GameServicesPlatform.h"

#include <optional>

#include "platform/gameservices/LocalGameServices.h"

namespace Zorvik::Platform {

GameServicesPlatform::GameServicesPlatform(Engine& engine)
    : ProviderSlot(std::make_unique<LocalGameServices>(engine, std::nullopt)) {}

LocalGameServices* GameServicesPlatform::Local() { return dynamic_cast<LocalGameServices*>(&Client()); }

}  // namespace Zorvik::Platform
