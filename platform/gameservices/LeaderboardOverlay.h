#pragma once

#include <string>
#include <vector>

#include "platform/gameservices/IGameServicesClient.h"
#include "platform/object/Component.h"

namespace Zorvik::Platform {

class Engine;

// The game-services stand-in's own leaderboard screen: a dark sheet over
// the game with the top scores, the local player's row picked out, and
// "Done" to close it. Names are shown as plain text.
class LeaderboardOverlay final : public Component {
public:
    static constexpr int kSortingOrder = 29400;
    static constexpr int kShownScores = 10;

    static LeaderboardOverlay& Open(Engine& engine, const std::string& title, const std::vector<LeaderboardScore>& ranked,
                                    const std::string& localPlayerId);
    void Close();

private:
    void Build(const std::string& title, const std::vector<LeaderboardScore>& ranked, const std::string& localPlayerId);
    bool closed_ = false;
};

}  // namespace Zorvik::Platform
