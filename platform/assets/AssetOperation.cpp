/*
 * Settles an operation once and runs its callbacks, in registration order on completion or at once
 * for latecomers.
 */
#include "platform/assets/AssetOperation.h"

namespace Zorvik::Platform {

void AssetOperation::OnCompleted(std::function<void()> fn) {
    if (!fn || released_) return;
    if (done_) {
        fn();
        return;
    }
    callbacks_.push_back(std::move(fn));
}

void AssetOperation::Complete(std::string error) {
    if (done_) return;
    error_ = std::move(error);
    progress_ = 1;
    // Set before the callbacks run, so one that registers another gets it called at once.
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& fn : callbacks) fn();
}

void AssetOperation::Abandon(std::string error) {
    if (done_) return;
    error_ = std::move(error);
    done_ = true;
    callbacks_.clear();
}

}  // namespace Zorvik::Platform
