#include "platform/review/StoreReviewPlatform.h"

#include "platform/review/LocalStoreReview.h"

namespace Zorvik::Platform {

StoreReviewPlatform::StoreReviewPlatform(Engine& engine) : review_(std::make_unique<LocalStoreReview>(engine)) {}

StoreReviewPlatform::~StoreReviewPlatform() = default;

}  // namespace Zorvik::Platform
