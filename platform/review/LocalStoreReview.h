#pragma once

#include <memory>
#include <optional>

#include "platform/object/Object.h"
#include "platform/review/IStoreReview.h"

namespace Zorvik::Platform {

class Engine;
class StoreReviewOverlay;

// The store-review prompt of the desktop game and of tests. Asking is allowed
// when no prompt is on screen and none was requested in the last
// kCooldownSeconds (UTC, remembered in the engine's preferences under
// kLastRequestKey). A request shows a StoreReviewOverlay.
class LocalStoreReview final : public IStoreReview {
public:
    static constexpr const char* kLastRequestKey = "store_review.last_request";
    static constexpr double kCooldownSeconds = 120.0 * 24 * 3600;

    explicit LocalStoreReview(Engine& engine) : engine_(engine) {}

    bool CanRequestReview() override;
    void RequestReview(bool skipConfirmation) override;

    int Requests() const { return requests_; }
    StoreReviewOverlay* Overlay() const { return overlay_.Get(); }
    // The stars the player gave in the last prompt; nothing when declined.
    std::optional<int> LastRating() const { return lastRating_; }

private:
    std::optional<double> LastRequest() const;

    Engine& engine_;
    Handle<StoreReviewOverlay> overlay_;
    int requests_ = 0;
    std::optional<int> lastRating_;
    std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

}  // namespace Zorvik::Platform
