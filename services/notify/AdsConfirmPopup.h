#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"

namespace Zorvik::Utilities::NotifyPopup {

// Asks before a rewarded advert. WatchAds and Cancel close it, then run their
// action; it also closes itself when its placement's advert completes.
class AdsConfirmPopup final : public Platform::Component {
public:
    void Show(const std::string& placement, std::function<void()> watchAdsMethod, std::function<void()> cancelMethod);
    void WatchAds();
    void Cancel();
    const std::string& Placement() const { return _placement; }

protected:
    void Awake() override;

private:
    std::string _placement;
    std::function<void()> _watchAdsMethod;
    std::function<void()> _cancelMethod;
};

}  // namespace Zorvik::Utilities::NotifyPopup
