#pragma once

#include "core/ui/scroll/BaseListAdapter.h"
#include "lobby/ranking/LeaderboardItemModel.h"

namespace Emberlane {

// The ranking screen's list of scores.
class LeaderboardList final : public Zorvik::UIComponents::ScrollList::BaseListAdapter<LeaderboardItemModel> {};

}  // namespace Emberlane
