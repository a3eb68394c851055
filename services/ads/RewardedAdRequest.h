#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/object/Component.h"

namespace Zorvik::Utilities::Ads {

// One owner's rewarded advert: Ask shows the advert of a placement and waits
// for that showing; its completion runs the owner's grant, once. The wait
// ends when the showing completes, is closed early or fails, when the advert
// cannot be shown, or on Cancel (the owner hides). A completion of the
// placement while nothing is waited for, someone else's, grants nothing.
class RewardedAdRequest {
public:
    // Follows the advert service for `owner`'s lifetime; `onCompleted` runs
    // for the completion of the showing asked for. Called once.
    void Bind(Platform::Component& owner, std::function<void()> onCompleted);
    void Ask(const std::string& placement);
    void Cancel() { asked_.reset(); }
    bool Waiting() const { return asked_.has_value(); }

private:
    bool Ends(const std::string& placement);

    std::optional<std::string> asked_;
    std::function<void()> onCompleted_;
};

}  // namespace Zorvik::Utilities::Ads
