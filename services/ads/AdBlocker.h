#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/ads/IAdBlockerPolicy.h"

namespace Zorvik::Utilities::Ads {

// Decides whether banners and interstitials may show: the first policy, in
// list order, that says block wins. Every evaluation logs its outcome.
class AdBlocker {
public:
    // Once; later calls do nothing. Evaluates the (empty) list.
    void Initialize();
    // A missing policy or one already listed is ignored; otherwise appended
    // and the list evaluated.
    void AddPolicy(std::shared_ptr<IAdBlockerPolicy> policy);
    // Evaluates only when the policy was listed.
    void RemovePolicy(const std::shared_ptr<IAdBlockerPolicy>& policy);
    void ClearPolicies();
    void EvaluatePolicies();
    // Evaluates, then whether adverts may show.
    bool ShouldShowAds();
    // Each policy's opinion and the last outcome, without evaluating.
    std::string GetPolicyStatus() const;

    bool IsAdBlocked() const { return isAdBlocked_; }
    const std::string& BlockReason() const { return blockReason_; }
    bool IsInitialized() const { return isInitialized_; }
    std::size_t PolicyCount() const { return policies_.size(); }

private:
    std::vector<std::shared_ptr<IAdBlockerPolicy>> policies_;
    bool isInitialized_ = false;
    bool isAdBlocked_ = false;
    std::string blockReason_ = "Ads are enabled";
};

}  // namespace Zorvik::Utilities::Ads
