#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IRewardable.h"
#include "platform/Engine.h"

namespace Emberlane {

// The consolation rewards of a lost level, as editor data
// (content/play/ConsolationPool.json): a "consolationRewards" list of
// rewards, each with its "$type" and its record. Read once per engine;
// entries whose currency or item is unknown are logged and left out.
class ConsolationPool {
public:
    static constexpr const char* kCatalogKey = "play.consolation_pool";

    // The rewards, made when first asked for (the currencies and items
    // they name must be loaded by then).
    static std::vector<std::shared_ptr<Zorvik::Features::Rewards::IRewardable>> Rewards(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
