#pragma once

#include <string>

#include "platform/ads/AdError.h"

namespace Zorvik::Platform {

// How a full-screen advert ended: watched to its end, or closed early.
enum class AdShowResult { Completed, Skipped };

struct AdPayment {
    double value = 0;
    std::string currency;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// The one object the mediation client reports to. Every callback arrives on
// the main thread on a later frame than the call that caused it.
class IAdsListener {
public:
    virtual ~IAdsListener() = default;

    virtual void OnInitialisationComplete() = 0;
    virtual void OnInitialisationFail(const AdError& error) = 0;
    // Listeners with a lower order hear a callback first.
    virtual int CallbackOrder() const = 0;
    virtual void OnLoadAdComplete(const std::string& placement) = 0;
    virtual void OnLoadAdFail(const std::string& placement, const AdError& error) = 0;
    virtual void OnShowAdStart(const std::string& placement) = 0;
    virtual void OnShowAdClick(const std::string& placement) = 0;
    virtual void OnShowAdComplete(const std::string& placement, AdShowResult result) = 0;
    virtual void OnShowAdFail(const std::string& placement, const AdError& error) = 0;
    virtual void OnAdImpressionRecorded(const std::string& placement) = 0;
    virtual void OnAdPaid(const std::string& placement, const AdPayment& payment) = 0;
    virtual void OnAdReward(const std::string& placement, const AdReward& reward) = 0;
};

}  // namespace Zorvik::Platform
