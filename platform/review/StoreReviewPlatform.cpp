/*
 * Fills the slot at construction with a local review prompt built on the engine.
 */
#include "platform/review/StoreReviewPlatform.h"

#include "platform/review/LocalStoreReview.h"

namespace Zorvik::Platform {

StoreReviewPlatform::StoreReviewPlatform(Engine& engine) : ProviderSlot(std::make_unique<LocalStoreReview>(engine)) {}

}  // namespace Zorvik::Platform
