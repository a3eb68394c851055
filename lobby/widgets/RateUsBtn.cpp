/*
 * Passes the button's request on to the engine's store-review service.
 */
#include "lobby/widgets/RateUsBtn.h"

#include "platform/Engine.h"
#include "platform/review/StoreReviewPlatform.h"

namespace Emberlane {

void RateUsBtn::RateUs() { engine().Service<Zorvik::Platform::StoreReviewPlatform>().Client().RequestReview(true); }

}  // namespace Emberlane
