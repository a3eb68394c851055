/*
 * Decides from a time stored in the preferences whether the review prompt may be shown, and opens
 * the overlay on request. The time is saved as whole seconds in text and read back strictly. The
 * overlay reports its result through a callback.
 */
#include "platform/review/LocalStoreReview.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/Object.h"
#include "platform/review/StoreReviewOverlay.h"

namespace Zorvik::Platform {

std::optional<double> LocalStoreReview::LastRequest() const {
    const std::string text = engine_.Prefs().GetString(kLastRequestKey);
    if (text.empty()) return std::nullopt;
    std::int64_t seconds = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The number must fill the whole text, so "123x" is rejected, as are negative and overflowing
    // values; the caller then treats it as no earlier request.
    if (ec != std::errc() || end != text.data() + text.size() || seconds < 0) {
        Log::Warning("StoreReview: the stored time of the last request is damaged: " + text);
        return std::nullopt;
    }
    return static_cast<double>(seconds);
}

bool LocalStoreReview::CanRequestReview() {
    if (overlay_) return false;
    const auto last = LastRequest();
    return !last || engine_.UtcNow() - *last >= kCooldownSeconds;
}

void LocalStoreReview::RequestReview(bool skipConfirmation) {
    if (overlay_) return;
    ++requests_;
    lastRating_.reset();
    // Saved on opening, so a declined prompt starts the waiting time too.
    engine_.Prefs().SetString(kLastRequestKey,
                              std::to_string(static_cast<std::int64_t>(std::floor(engine_.UtcNow()))));
    // The overlay may outlive this object; the token expires with it, and the callback then leaves
    // lastRating_ untouched.
    std::weak_ptr<char> alive = alive_;
    overlay_ = Handle<StoreReviewOverlay>(
        StoreReviewOverlay::Open(engine_, skipConfirmation, [alive, this](std::optional<int> stars) {
            if (!alive.expired()) lastRating_ = stars;
        }));
}

}  // namespace Zorvik::Platform
