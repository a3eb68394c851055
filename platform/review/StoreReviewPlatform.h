#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/review/IStoreReview.h"

namespace Zorvik::Platform {

// Holds the engine's store-review prompt; a LocalStoreReview until another is
// installed.
class StoreReviewPlatform final : public EngineService {
public:
    explicit StoreReviewPlatform(Engine& engine);
    ~StoreReviewPlatform() override;

    IStoreReview& Review() { return *review_; }

    template <class T>
    T& Install(std::unique_ptr<T> review) {
        T& ref = *review;
        review_ = std::move(review);
        return ref;
    }

private:
    std::unique_ptr<IStoreReview> review_;
};

}  // namespace Zorvik::Platform
