#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ui/scroll/IScrollViewItemModel.h"
#include "platform/gameservices/IGameServicesClient.h"

namespace Emberlane {

// One row of the ranking list. Rank and score keep the service's 64 bits.
struct LeaderboardItemModel : Zorvik::UIComponents::ScrollList::IScrollViewItemModel {
    std::int64_t Rank = 0;
    std::string Name;
    std::int64_t Score = 0;
    std::optional<Zorvik::Platform::LeaderboardScore> Data;  // the score it came from; left empty

    LeaderboardItemModel() = default;
    LeaderboardItemModel(std::int64_t rank, std::string name, std::int64_t score)
        : Rank(rank), Name(std::move(name)), Score(score) {}
};

}  // namespace Emberlane
