/*
 * Refills a currency up to maxValue, both while the game runs and for time spent away. A countdown
 * runs on each frame's unscaled time, and a saved time stamp marks where the current interval
 * began. Initialize and the return from a pause compare that stamp with the clock, grant the
 * intervals that passed and set the countdown to the rest. Falling below the maximum starts a new
 * countdown and stamp; reaching it sets the countdown to 0.
 */
#include "economy/currency/RefillableCurrency.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "economy/currency/SaturatingInt.h"
#include "economy/currency/Utilities.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetReader.h"

namespace Zorvik::Features {

using Platform::Engine;

void RefillableCurrency::Read(const Platform::AssetReader& in) {
    GameCurrency::Read(in);
    in.Read("maxValue", maxValue);
    in.Read("interval", interval);
    in.Read("refillValue", refillValue);
}

double RefillableCurrency::Now() { return Engine::Current().UtcNow(); }

void RefillableCurrency::Initialize() {
    // Must come before the base Initialize, which attaches no store writers to a currency that is
    // not persistent. The asset's own setting is overridden.
    isPersistence = true;
    GameCurrency::Initialize();
    timeTilNextRefill_.SetValue(0.f);
    // Stops before the catch-up, which divides by the interval. The amount is already loaded and
    // still saves.
    if (interval <= 0) {
        Platform::Log::Error("Refillable currency \"" + SaveKey() + "\" has an interval of " +
                             std::to_string(interval) + " s; it does not refill");
        return;
    }
    // Runs before HandleValueChange is attached, so the idle gain does not pass through it;
    // ApplyCatchUp sets the countdown itself.
    if (!IsFull()) {
        auto catchUp = IdleTimeToRefilledValues();
        ApplyCatchUp(catchUp.value_or(CatchUp{}));
    }
    ValueRef().AsObservable().Pairwise().Subscribe([this](const Platform::Pair<int>& p) { HandleValueChange(p); })
        .AddTo(Lifetime());
    Engine& engine = Engine::Current();
    engine.EveryUpdate()
        .Subscribe([this, &engine](const long&) { UpdateValue(engine.Time().unscaledDeltaTime); })
        .AddTo(Lifetime());
    engine.OnApplicationPause()
        .Subscribe([this](const bool& paused) {
            if (!paused) OnResumed();
        })
        .AddTo(Lifetime());
}

std::optional<RefillableCurrency::CatchUp> RefillableCurrency::IdleTimeToRefilledValues() {
    std::int64_t stored = 0;
    Utilities::GetTimeStamp(TimeKey(), stored);
    // A stamp of 0 stands for no saved start.
    if (stored == 0) return std::nullopt;
    const double now = Now();
    const double elapsed = now - static_cast<double>(stored);
    // The start moves on by the whole intervals that passed, in whole seconds
    // from the stored start: "now minus the leftover" would carry the
    // leftover's rounding into the stamp and move it earlier at every catch-up.
    const double steps = std::max(0.0, std::trunc(elapsed / static_cast<double>(interval)));
    // With an interval of 60, a stored start of 1000 and a clock at 1150.5, two steps passed: the
    // start moves to 1120 and 30.5 s are left over, so the countdown resumes at 29.5. With no
    // whole interval gone, the stamp stays untouched.
    const double start = static_cast<double>(stored) + steps * static_cast<double>(interval);
    if (steps > 0) Utilities::SaveTimeStamp(TimeKey(), start);
    CatchUp result;
    result.leftover = static_cast<float>(now - start);
    // Clamped while still a double: a stamp from long ago must not overflow.
    result.steps = steps >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                               : static_cast<int>(steps);
    return result;
}

void RefillableCurrency::ApplyCatchUp(const CatchUp& catchUp) {
    timeTilNextRefill_.SetValue(static_cast<float>(interval) - catchUp.leftover);
    // Added in 64 bits because steps can be as large as an int holds. At 3 of 5 with 4 steps, the
    // gain is 2.
    const std::int64_t amount = Value();
    const std::int64_t reached = std::min<std::int64_t>(amount + catchUp.steps, maxValue);
    const int gain = ClampToInt(reached - amount);
    if (gain >= 1) GainValue(gain, "idle_time");
    // One unit per interval, whatever refillValue is; a filling catch-up
    // leaves nothing to count down.
    if (IsFull()) timeTilNextRefill_.SetValue(0.f);
}

void RefillableCurrency::OnResumed() {
    if (IsFull()) return;
    // With no saved start the running countdown is all there is to go by.
    if (auto catchUp = IdleTimeToRefilledValues()) ApplyCatchUp(*catchUp);
}

void RefillableCurrency::HandleValueChange(const Platform::Pair<int>& change) {
    // Just the step from full to not full starts the clock. With a maximum of 5, going from 5 to 4
    // does so, while 4 to 3 leaves the running countdown and its stamp alone.
    if (change.Previous >= maxValue && change.Current < maxValue) {
        timeTilNextRefill_.SetValue(static_cast<float>(interval));
        SaveChangedTime();
    } else if (change.Current >= maxValue) {
        timeTilNextRefill_.SetValue(0.f);
    }
}

void RefillableCurrency::UpdateValue(double unscaledDelta) {
    if (IsFull()) return;
    const float left = timeTilNextRefill_.Value();
    if (left > 0) {
        // The frame that brings the countdown to 0 or below just stores it; the refill follows on
        // the next update.
        timeTilNextRefill_.SetValue(static_cast<float>(static_cast<double>(left) - unscaledDelta));
        return;
    }
    if (Value() < maxValue) {
        GainValue(refillValue, "refill");
        // The new interval is counted from now, so that time away is measured from this refill and
        // not granted twice.
        SaveChangedTime();
    }
    timeTilNextRefill_.SetValue(IsFull() ? 0.f : static_cast<float>(interval));
}

// Not a pure query: an amount above maxValue is lowered to it here, which runs the amount's
// subscribers but publishes no record.
bool RefillableCurrency::IsFull() {
    if (Value() > maxValue) SetAmount(maxValue);
    return Value() >= maxValue;
}

std::string RefillableCurrency::GetValueString() const {
    return std::to_string(Value()) + "/" + std::to_string(maxValue);
}

bool RefillableCurrency::GainValue(int delta, const std::string& reason) {
    const int old = Value();
    SetAmount(ClampToInt(std::min<std::int64_t>(std::int64_t{old} + delta, maxValue)));
    const bool changed = Value() != old;
    // A negative delta lowers the amount without publishing, and a gain at the maximum changes
    // nothing and returns false. The records below carry the full delta even if the cap cut it
    // short.
    if (delta <= 0 || !changed) return changed;
    PublishGain(delta);
    PublishUpdate(reason, old, delta);
    return true;
}

Platform::TimeSpan RefillableCurrency::TimeTilFullEnergy() {
    if (IsFull() || interval <= 0) return {};
    // The unit being counted down needs just the remaining time, hence the -1. At 2 of 5 with
    // interval 60 and 20 s left, this gives 20 + 60 * 2 = 140 s, at one unit per interval.
    const double seconds = static_cast<double>(timeTilNextRefill_.Value()) +
                           static_cast<double>(interval) * (static_cast<double>(maxValue) - Value() - 1);
    return Platform::TimeSpan::FromSeconds(seconds);
}

void RefillableCurrency::SaveChangedTime(double unixSeconds) {
    // An argument of 0 means the current time.
    Utilities::SaveTimeStamp(TimeKey(), unixSeconds == 0 ? Now() : unixSeconds);
}

}  // namespace Zorvik::Features
