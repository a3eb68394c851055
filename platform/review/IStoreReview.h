#pragma once

namespace Zorvik::Platform {

// The platform's store-review prompt. The platform decides when asking is
// allowed; a request asks at once.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual bool CanRequestReview() = 0;
    // With `skipConfirmation` the prompt goes straight to the rating, without
    // first asking whether the player enjoys the game.
    virtual void RequestReview(bool skipConfirmation) = 0;
};

}  // namespace Zorvik::Platform
