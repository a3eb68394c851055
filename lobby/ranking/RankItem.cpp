/*
 * Copies a model into the row's labels and badge; a null model blanks the three texts, so a reused
 * row keeps no old values.
 */
#include "lobby/ranking/RankItem.h"

#include <string>

#include "lobby/ranking/RankingLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

void RankItem::UpdateView(int, const LeaderboardItemModel* model) {
    if (auto* t = rankTxt.Get()) t->SetPlainText(model ? std::to_string(model->Rank) : "");
    if (auto* t = nameTxt.Get()) t->SetPlainText(model ? model->Name : "");
    if (auto* t = scoreTxt.Get()) t->SetPlainText(model ? std::to_string(model->Score) : "");
    // Without a model, rank 0 picks the default badge colour.
    if (auto* b = badge.Get()) b->SetColor(RankingLook::BadgeColor(model ? model->Rank : 0));
}

}  // namespace Emberlane
