/*
 * Writes the player's rank, name and score into the labels that are set, then shows the entry.
 */
#include "lobby/ranking/MyRankItem.h"

#include "platform/object/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

void MyRankItem::SetupMyRank(std::int64_t rank, const std::string& name, std::int64_t score) {
    if (auto* t = rankTxt.Get()) t->SetPlainText(std::to_string(rank));
    if (auto* t = nameTxt.Get()) t->SetPlainText(name);
    if (auto* t = scoreTxt.Get()) t->SetPlainText(std::to_string(score));
    // Activating also enables RankingListRows on this object, which shortens the list.
    gameObject().SetActive(true);
}

}  // namespace Emberlane
