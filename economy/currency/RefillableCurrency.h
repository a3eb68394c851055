#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/currency/GameCurrency.h"
#include "platform/base/TimeSpan.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveValue.h"

namespace Zorvik::Features {

// A currency with a cap and a timed refill: below the cap, `refillValue`
// every `interval` seconds of running time, and on load and on resume one
// unit per whole interval that passed meanwhile. The start of the running
// interval is saved under "time_<name>" (Unix seconds; "0" or no key: none).
class RefillableCurrency : public GameCurrency {
public:
    // Editor fields.
    int maxValue = 50;
    int interval = 300;  // seconds of one step; 0 or less: no refill
    int refillValue = 1;

    // Loads the amounts, catches up on the intervals that passed, and starts
    // the per-frame countdown and the catch-up on every resume.
    void Initialize() override;
    // "amount/max".
    std::string GetValueString() const override;
    // Adds up to the cap; publishes only a positive delta that changed the
    // amount, with the requested delta in the record. The total stays.
    bool GainValue(int delta, const std::string& reason) override;

    int MaxValue() const { return maxValue; }
    // Seconds until the next step; 0 while full.
    Platform::ReactiveValue<float>& TimeTilNextRefill() { return timeTilNextRefill_; }
    // At or above the cap; an amount above it is first set down to it.
    bool IsFull();
    Platform::TimeSpan TimeTilFullEnergy();
    // Saves the interval start; 0 stands for now.
    void SaveChangedTime(double unixSeconds = 0);

    std::string TimeKey() const { return "time_" + SaveKey(); }
    bool SavesUnder(std::string_view key) const override { return key == TimeKey() || GameCurrency::SavesUnder(key); }

protected:
    void Read(const Platform::AssetReader& in) override;
    int StoredAmountCap() const override { return maxValue; }

private:
    struct CatchUp {
        int steps = 0;
        float leftover = 0;  // seconds into the running interval; negative for a start in the future
    };
    // Moves the saved start on to the running interval by whole intervals,
    // never back; nothing without one.
    std::optional<CatchUp> IdleTimeToRefilledValues();
    void ApplyCatchUp(const CatchUp& catchUp);
    void HandleValueChange(const Platform::Pair<int>& change);
    void UpdateValue(double unscaledDelta);
    void OnResumed();
    static double Now();

    Platform::ReactiveValue<float> timeTilNextRefill_{0.f};
};

}  // namespace Zorvik::Features
