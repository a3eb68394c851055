#pragma once

#include "platform/ProviderSlot.h"
#include "platform/gameservices/IGameServicesClient.h"

namespace Zorvik::Platform {

class LocalGameServices;

// Holds the engine's game services. Until another is installed it is a
// LocalGameServices that keeps its leaderboard in memory.
class GameServicesPlatform final : public ProviderSlot<IGameServicesClient> {
public:
    explicit GameServicesPlatform(Engine& engine);
    // The local stand-in, when that is what is installed.
    LocalGameServices* Local();
};

}  // namespace Zorvik::Platform
