#pragma once

namespace Zorvik::Utilities::Ads {

// Tells whether a rewarded button grants without showing its advert.
class ISkippableAdsStatusProvider {
public:
    virtual ~ISkippableAdsStatusProvider() = default;
    virtual bool IsAdSkipped() const = 0;
};

}  // namespace Zorvik::Utilities::Ads
