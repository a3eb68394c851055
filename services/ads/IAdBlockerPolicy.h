#pragma once

#include <optional>
#include <string>

namespace Zorvik::Utilities::Ads {

// One rule of the advert blocker.
class IAdBlockerPolicy {
public:
    virtual ~IAdBlockerPolicy() = default;
    // No value: no opinion; true: block banners and interstitials; false: allow.
    virtual std::optional<bool> ShouldBlockAds() = 0;
    virtual std::string GetBlockReason() = 0;
};

}  // namespace Zorvik::Utilities::Ads
