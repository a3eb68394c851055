#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IRewardable.h"

namespace Emberlane {

// The rewards of a part from their editor list (JSON text of
// {"$type": ..., fields} entries). Entries that cannot be made are logged
// and left out.
class PartRewards {
public:
    static std::vector<std::shared_ptr<Zorvik::Features::Rewards::IRewardable>> Make(const std::string& list,
                                                                                    const std::string& part);
};

}  // namespace Emberlane
