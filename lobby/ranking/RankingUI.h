#pragma once

#include <vector>

#include "platform/gameservices/IGameServicesClient.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace Emberlane {

class LeaderboardList;
class MyRankItem;

// The lobby's ranking screen: on its first frame, when game services are
// available, it asks for the top scores of "all-time" (shown in the list)
// and the player's own entry (shown apart, and only when the player has a
// score on the board).
class RankingUI final : public Zorvik::Platform::Component {
public:
    static constexpr const char* kLeaderboardId = "all-time";

    Zorvik::Platform::Handle<MyRankItem> myRankItem;

    // Ten sample rows; for trying the screen out.
    void CreateTestData();
    LeaderboardList* Adapter() const { return leaderboardAdapter_.Get(); }
    void ShowTopScores(const std::vector<Zorvik::Platform::LeaderboardScore>& scores);
    void ShowMyScore(const Zorvik::Platform::LeaderboardScore& score);

protected:
    void Awake() override;
    void Start() override;

private:
    Zorvik::Platform::Handle<LeaderboardList> leaderboardAdapter_;
};

}  // namespace Emberlane
