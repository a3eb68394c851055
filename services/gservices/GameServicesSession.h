#pragma once

#include <optional>

#include "platform/EngineService.h"
#include "platform/gameservices/IGameServicesClient.h"

namespace Zorvik::Features::GServices {

// The signed-in state of game services for the run, kept with the engine so
// it outlives the manager that set it.
class GameServicesSession final : public Platform::EngineService {
public:
    explicit GameServicesSession(Platform::Engine&) {}

    bool IsAuthenticated() const { return localPlayer_.has_value(); }
    const std::optional<Platform::GameServicesPlayer>& LocalPlayer() const { return localPlayer_; }
    void SignedIn(Platform::GameServicesPlayer player) { localPlayer_ = std::move(player); }
    void SignedOut() { localPlayer_.reset(); }

private:
    std::optional<Platform::GameServicesPlayer> localPlayer_;
};

}  // namespace Zorvik::Features::GServices
