/*
 * Requests the top scores and the player's own score once, in Start, and passes each answer to its
 * own part of the screen. The two requests are independent, so neither part waits for the other.
 */
#include "lobby/ranking/RankingUI.h"

#include "lobby/ranking/LeaderboardList.h"
#include "lobby/ranking/MyRankItem.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gameservices/GameServicesPlatform.h"
#include "platform/object/GameObject.h"
#include "services/gservices/GameServicesManager.h"

namespace Emberlane {

using namespace Zorvik::Platform;
using Zorvik::Features::GServices::GameServicesManager;

void RankingUI::Awake() {
    // Found in Awake, so the list is known before Start sends the requests.
    leaderboardAdapter_ = Handle<LeaderboardList>(GetComponentInChildren<LeaderboardList>(true));
}

void RankingUI::Start() {
    // Without game services the list gets no items and the own entry stays hidden.
    if (!engine().Service<GameServicesPlatform>().Client().IsAvailable()) return;
    // An answer may arrive after the screen has closed; the handle then gives null and the answer
    // is dropped.
    Handle<RankingUI> self(this);
    GameServicesManager::LoadTopScores(engine(), kLeaderboardId, LeaderboardTimeScope::AllTime,
                                       [self](const std::vector<LeaderboardScore>& scores) {
                                           if (auto* ui = self.Get()) ui->ShowTopScores(scores);
                                       });
    GameServicesManager::LoadPlayerCenteredScores(
        engine(), kLeaderboardId, LeaderboardTimeScope::AllTime,
        [self](const LeaderboardScore& score) {
            if (auto* ui = self.Get()) ui->ShowMyScore(score);
        },
        [](const GameServicesError& error) { Log::Error("Ranking: own score not loaded: " + error.description); });
}

void RankingUI::ShowTopScores(const std::vector<LeaderboardScore>& scores) {
    std::vector<LeaderboardItemModel> models;
    models.reserve(scores.size());
    // Rows keep the order in which the service delivered the scores; nothing is sorted here.
    for (auto& s : scores) models.emplace_back(s.rank, s.displayName, s.value);
    if (auto* adapter = leaderboardAdapter_.Get()) adapter->SetItems(std::move(models));
}

void RankingUI::ShowMyScore(const LeaderboardScore& score) {
    // SetupMyRank also activates the entry, so this call is what makes it appear.
    if (auto* mine = myRankItem.Get()) mine->SetupMyRank(score.rank, score.displayName, score.value);
}

void RankingUI::CreateTestData() {
    std::vector<LeaderboardItemModel> models;
    // Ranks count from 1, names and scores from 0: the first row is 1, "Player 0", 0 and the last
    // is 10, "Player 9", 900.
    for (int i = 0; i < 10; ++i) models.emplace_back(i + 1, "Player " + std::to_string(i), 100 * i);
    if (auto* adapter = leaderboardAdapter_.Get()) adapter->SetItems(std::move(models));
}

}  // namespace Emberlane
