#pragma once

#include <string>
#include <string_view>

#include "economy/currency/RefillableCurrency.h"
#include "economy/currency/Utilities.h"
#include "platform/rx/Subject.h"

namespace Emberlane {

// The hearts: a refillable currency with unlimited-heart periods, during
// which paying succeeds without spending. The end of the period is saved
// under "unlimitedEndTime_<name>" (Unix seconds, UTC) by every grant.
class HeartCurrency : public Zorvik::Features::RefillableCurrency {
public:
    // The process-wide stream of unlimited-heart seconds: those left at
    // start-up when a period survived the restart, and every granted
    // duration. The lobby bus hands out this same subject.
    static Zorvik::Platform::Subject<int>& UnlimitedHeartAcquired();

    // The refillable load, then the saved period, then its announcement.
    void Initialize() override;
    // During a period: publishes `v` on OnPay and a record of reason +
    // "_unlimited" with a delta of 0, spends nothing and returns true.
    bool PayValue(int v, const std::string& reason) override;

    void LoadUnlimitedEndTime();
    void CheckUnlimitedStatus();
    void SaveUnlimitedEndTime();
    // Now is strictly before the end.
    bool HasUnlimitedHeart() const;
    // Whole seconds left, truncated; 0 without a period.
    int GetUnlimitedTimeRemaining() const;
    // Extends a running period, or starts one from now; saves, publishes
    // the granted seconds and synchronises the store.
    void GrantUnlimitedHeart(int duration);

    // Unix seconds; kNoPeriod stands for no period.
    double UnlimitedEndTime() const { return unlimitedEndTime_; }
    std::string UnlimitedKey() const { return "unlimitedEndTime_" + SaveKey(); }
    bool SavesUnder(std::string_view key) const override {
        return key == UnlimitedKey() || RefillableCurrency::SavesUnder(key);
    }

    static constexpr double kNoPeriod = static_cast<double>(Zorvik::Features::Utilities::kMinStamp);

private:
    static double Now();
    double unlimitedEndTime_ = kNoPeriod;
};

}  // namespace Emberlane
