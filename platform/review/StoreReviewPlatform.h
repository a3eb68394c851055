#pragma once

#include "platform/ProviderSlot.h"
#include "platform/review/IStoreReview.h"

namespace Zorvik::Platform {

// Holds the engine's store-review prompt; a LocalStoreReview until another is
// installed.
class StoreReviewPlatform final : public ProviderSlot<IStoreReview> {
public:
    explicit StoreReviewPlatform(Engine& engine);
};

}  // namespace Zorvik::Platform
