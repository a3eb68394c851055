/*
 * Keeps a list of policies and a cached verdict with its reason. Changes to the list and
 * ShouldShowAds all go through EvaluatePolicies, which works the verdict out anew, while the plain
 * getters return what the last evaluation left.
 */
#include "services/ads/AdBlocker.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/base/Log.h"

namespace Zorvik::Utilities::Ads {
namespace {

// The policy's class name without its namespaces.
std::string ClassName(const IAdBlockerPolicy& policy) {
    // The interface has virtual functions, so typeid on the reference yields the concrete policy
    // class.
    const char* mangled = typeid(policy).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // "Game::NoAds" has its last "::" at 4, so 6 characters go and "NoAds" remains.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace

void AdBlocker::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    EvaluatePolicies();
}

void AdBlocker::AddPolicy(std::shared_ptr<IAdBlockerPolicy> policy) {
    // Compares pointers, so two separate policies of the same class can both be listed.
    if (!policy || std::find(policies_.begin(), policies_.end(), policy) != policies_.end()) return;
    policies_.push_back(std::move(policy));
    EvaluatePolicies();
}

void AdBlocker::RemovePolicy(const std::shared_ptr<IAdBlockerPolicy>& policy) {
    auto it = std::find(policies_.begin(), policies_.end(), policy);
    if (it == policies_.end()) return;
    policies_.erase(it);
    EvaluatePolicies();
}

void AdBlocker::ClearPolicies() {
    policies_.clear();
    EvaluatePolicies();
}

void AdBlocker::EvaluatePolicies() {
    blockReason_ = "Ads are enabled";
    isAdBlocked_ = false;
    // A policy may change the list while it is asked.
    const auto policies = policies_;
    // The copy shares ownership, so a policy that removes itself while asked stays alive. No
    // opinion and "allow" both pass on to the next policy: with none, false, true the third one
    // blocks.
    for (auto& policy : policies) {
        if (policy->ShouldBlockAds().value_or(false)) {
            isAdBlocked_ = true;
            blockReason_ = policy->GetBlockReason();
            break;
        }
    }
    Platform::Log::Info(std::string("[AdBlocker] Status: ") + (isAdBlocked_ ? "BLOCKED" : "ALLOWED") +
                        " - Reason: " + blockReason_);
}

bool AdBlocker::ShouldShowAds() {
    EvaluatePolicies();
    return !isAdBlocked_;
}

// The opinions are asked for now but the final lines come from the last evaluation, so the two can
// differ.
std::string AdBlocker::GetPolicyStatus() const {
    std::string text = "=== Ad Blocker Policy Status ===\n";
    for (auto& policy : policies_) {
        const auto opinion = policy->ShouldBlockAds();
        text += ClassName(*policy) + ": " + (!opinion ? "N/A" : *opinion ? "BLOCK" : "ALLOW") + "\n";
    }
    text += std::string("Final Status: ") + (isAdBlocked_ ? "BLOCKED" : "ALLOWED") + "\n";
    text += "Reason: " + blockReason_;
    return text;
}

}  // namespace Zorvik::Utilities::Ads
