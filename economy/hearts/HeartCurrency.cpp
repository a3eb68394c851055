/*
 * Keeps one end time per heart currency and derives the rest from comparing it with the clock.
 * Initialize restores it, grants move it, and payments ask it whether to spend.
 */
#include "economy/hearts/HeartCurrency.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/sdk/ZKit.h"
#include "economy/currency/Utilities.h"
#include "platform/Engine.h"

namespace Emberlane {

using Zorvik::ZKit;
using Zorvik::Features::Utilities;

// Built on the first call, so a subscriber can arrive before any heart currency exists.
Zorvik::Platform::Subject<int>& HeartCurrency::UnlimitedHeartAcquired() {
    static Zorvik::Platform::Subject<int> subject;
    return subject;
}

double HeartCurrency::Now() { return Zorvik::Platform::Engine::Current().UtcNow(); }

void HeartCurrency::Initialize() {
    RefillableCurrency::Initialize();
    LoadUnlimitedEndTime();
    CheckUnlimitedStatus();
}

void HeartCurrency::LoadUnlimitedEndTime() {
    std::int64_t seconds = 0;
    Utilities::GetTimeStamp(UnlimitedKey(), seconds);  // damaged text reads as 0, with a warning
    // A stored 0 means absent, so it becomes an end far in the past and needs no separate flag.
    unlimitedEndTime_ = seconds < 1 ? kNoPeriod : static_cast<double>(seconds);
}

void HeartCurrency::CheckUnlimitedStatus() {
    if (HasUnlimitedHeart()) UnlimitedHeartAcquired().OnNext(GetUnlimitedTimeRemaining());
}

void HeartCurrency::SaveUnlimitedEndTime() { Utilities::SaveTimeStamp(UnlimitedKey(), unlimitedEndTime_); }

bool HeartCurrency::HasUnlimitedHeart() const { return Now() < unlimitedEndTime_; }

int HeartCurrency::GetUnlimitedTimeRemaining() const {
    if (!HasUnlimitedHeart()) return 0;
    const double left = std::trunc(unlimitedEndTime_ - Now());
    // The clock is read a second time above and may have passed the end since. With 0.4 seconds
    // left this gives 0 although the period still runs.
    if (left <= 0) return 0;
    return left >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(left);
}

// With an end of 1000 and 300 granted at 900, the end becomes 1300; granted at 1200, after it
// lapsed, 1500. The end is set and saved before publishing, so subscribers already see the new
// period.
void HeartCurrency::GrantUnlimitedHeart(int duration) {
    const double base = HasUnlimitedHeart() ? unlimitedEndTime_ : Now();
    const double end = base + static_cast<double>(duration);
    unlimitedEndTime_ = std::fmin(end, static_cast<double>(Utilities::kMaxStamp));
    SaveUnlimitedEndTime();
    UnlimitedHeartAcquired().OnNext(duration);
    ZKit::SaveLoad::ManualSync();
}

bool HeartCurrency::PayValue(int v, const std::string& reason) {
    if (!HasUnlimitedHeart()) return RefillableCurrency::PayValue(v, reason);
    PublishPay(v);
    PublishUpdate(reason + "_unlimited", Value(), 0);
    return true;
}

}  // namespace Emberlane
