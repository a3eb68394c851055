#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/IRewardable.h"

namespace Zorvik::Features::Rewards {

// Tells the player, with one toast, when rewards cannot be granted ("You
// can't hold more Shuffle"); a refusal with nothing to tell is only logged.
class RewardRefusal {
public:
    using List = std::vector<std::shared_ptr<IRewardable>>;

    // Whether a reward of the list cannot be granted now; when one cannot,
    // the toast for the first such reward. Empty entries are skipped.
    static bool Tell(const List& rewards);
    // Grants each reward in order and gives those granted; the first refused
    // is told. Empty entries are skipped.
    static List GrantEach(const List& rewards);

private:
    static void Toast(const IRewardable& refused);
};

}  // namespace Zorvik::Features::Rewards
