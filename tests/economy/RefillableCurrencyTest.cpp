/*
 * Checks a currency that regains one unit per interval up to a cap, both while frames run and as a
 * catch-up at load or on resume. The store holds the amount and a stamp, the second at which the
 * current interval began; the countdown follows from the stamp and the clock. Load plants both
 * values and Reload builds the currency from whatever is stored. Gains are collected as reason and
 * delta, so tests can tell a catch-up ("idle_time") from a running refill ("refill").
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency/RefillableCurrency.h"
#include "tests/economy/EconomyTestSupport.h"

namespace Zorvik::Features {
namespace {

using namespace Platform;
using EconomyTesting::Journal;

constexpr long long kNow = 1'767'230'000;

// Stamps are stored as decimal text in whole seconds; a negative offset lies in the past.
std::string At(long long offset) { return std::to_string(kNow + offset); }

class RefillableCurrencyTest : public Platform::Testing::EngineTest {
protected:
    RefillableCurrencyTest() {
        EconomyTesting::UseRecordingStore(engine(), journal);
        clock().Set(static_cast<double>(kNow));
    }

    // A 5-heart currency, one more every 300 s, with what the store holds.
    std::shared_ptr<RefillableCurrency> Load(std::optional<int> amount, std::optional<std::string> stamp,
                                             int refillValue = 1) {
        // Clears both keys first, so that an argument left empty really means a missing key.
        engine().Prefs().DeleteAll();
        if (amount) engine().Prefs().SetInt("Heart", *amount);
        if (stamp) engine().Prefs().SetString("time_Heart", *stamp);
        return Reload(refillValue);
    }
    // The currency again from what the store holds now, as a restart loads it.
    std::shared_ptr<RefillableCurrency> Reload(int refillValue = 1) {
        auto heart = GameCurrency::CreatePersistenceCurrency<RefillableCurrency>("Heart", "heart", {}, {});
        heart->maxValue = 5;
        heart->interval = 300;
        heart->refillValue = refillValue;
        heart->defaultValue = 5;
        gains.clear();
        // Subscribed before LoadData, because the load itself can add units that the tests expect
        // to see.
        heart->OnValueUpdate()
            .Subscribe([this](const GameCurrency::ValueChangeData& d) {
                gains.push_back(d.Reason + " " + std::to_string(d.Delta));
            })
            .AddTo(subs);
        heart->LoadData();
        return heart;
    }
    std::optional<std::string> StoredStamp() {
        // Tells a missing key from a stored value, which lets a test prove that no stamp was
        // written.
        if (!engine().Prefs().HasKey("time_Heart")) return std::nullopt;
        return engine().Prefs().GetString("time_Heart");
    }

    Journal journal;
    Journal gains;
    CompositeSubscription subs;
};

TEST_F(RefillableCurrencyTest, CatchUpAtLoadAndOnResume) {
    struct Case {
        const char* name;
        std::optional<int> amount;
        std::optional<std::string> stamp;
        int refillValue;
        double pausedFor;  // 0: the load's own catch-up; else paused this long after loading
        int amountAfter;
        float countdown;
        std::optional<std::string> stampAfter;
        // One entry for each catch-up, not for each unit: two units regained at once read
        // "idle_time 2".
        Journal gains;
        bool warned;
    };
    // Stamp 1 lies 1767229999 s back. Whole intervals of 300 s leave 199 s over, so the stamp has
    // to move to 199 s before now.
    const long long since1970 = static_cast<long long>(std::fmod(static_cast<double>(kNow - 1), 300.0));
    // In the first case 750 s hold two whole intervals and 150 s: the amount rises by 2, the stamp
    // moves 600 s to -150, and 300 - 150 = 150 s remain. The stamp moves by all due intervals even
    // if the cap takes fewer units: after 3100 s it moves 3000 s although only 4 of 10 units fit.
    // A currency that is already full leaves its stamp alone.
    const Case cases[] = {
        {"2 of 5, 750 s ago", 2, At(-750), 1, 0, 4, 150, At(-150), {"idle_time 2"}, false},
        {"3 of 5, 750 s ago: filled, nothing to count down", 3, At(-750), 1, 0, 5, 0, At(-150), {"idle_time 2"}, false},
        {"1 of 5, 3100 s ago: 10 steps due, 4 fit", 1, At(-3100), 1, 0, 5, 0, At(-100), {"idle_time 4"}, false},
        {"start 100 s ahead: no steps, a longer countdown", 2, At(100), 1, 0, 2, 400, At(100), {}, false},
        {"no stamp: a full interval, nothing written", 2, std::nullopt, 1, 0, 2, 300, std::nullopt, {}, false},
        {"stamp 0 is no stamp", 2, "0", 1, 0, 2, 300, "0", {}, false},
        {"full: the stamp stays", 5, At(-1000), 1, 0, 5, 0, At(-1000), {}, false},
        {"above the cap drops to it, with a warning", 9, At(-1000), 1, 0, 5, 0, At(-1000), {}, true},
        {"below 0 starts from 0, with a warning", -2, At(-750), 1, 0, 2, 150, At(-150), {"idle_time 2"}, true},
        {"one unit per interval, whatever the step", 0, At(-900), 2, 0, 3, 300, At(0), {"idle_time 3"}, false},
        {"a stamp from 1970 does not overflow", 0, "1", 1, 0, 5, 0, At(-since1970), {"idle_time 5"}, false},
        {"a damaged stamp is no stamp", 2, "soon", 1, 0, 2, 300, "soon", {}, true},
        {"an out-of-range stamp is no stamp", 2, "99999999999999", 1, 0, 2, 300, "99999999999999", {}, true},
        {"resume after 700 s", 2, At(0), 1, 700, 4, 200, At(600), {"idle_time 2"}, false},
        {"resume that fills", 3, At(0), 1, 4000, 5, 0, At(3900), {"idle_time 2"}, false},
        {"resume without a stamp keeps the countdown", 2, std::nullopt, 1, 700, 2, 300, std::nullopt, {}, false},
        {"resume while full", 5, At(0), 1, 4000, 5, 0, At(0), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases may have advanced the clock, while all stamps are relative to kNow.
        clock().Set(static_cast<double>(kNow));
        log.Clear();
        auto heart = Load(c.amount, c.stamp, c.refillValue);
        if (c.pausedFor > 0) {
            engine().SetApplicationPaused(true);
            // The time passes between pause and resume without any frame, so the gain can only
            // come from the catch-up on resume.
            clock().Advance(c.pausedFor);
            engine().SetApplicationPaused(false);
        }
        EXPECT_EQ(heart->Value(), c.amountAfter);
        EXPECT_FLOAT_EQ(heart->TimeTilNextRefill().Value(), c.countdown);
        EXPECT_EQ(StoredStamp(), c.stampAfter);
        EXPECT_EQ(gains, c.gains);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1 : 0);
        subs.Clear();
    }
}

// Starts and resumes land between whole seconds; each catch-up keeps the
// stored start on the interval grid, so the next unit comes a whole interval
// after the true start of its interval, however often the game restarts.
TEST_F(RefillableCurrencyTest, CatchUpsBetweenWholeSecondsNeverMoveTheStartEarlier) {
    auto heart = Load(2, At(-290));
    // The last round ends about 7.2 s after kNow, still short of the 10 s left, so no unit may
    // arrive in this loop.
    for (int i = 0; i < 20; ++i) {
        const double now = static_cast<double>(kNow) + 0.123 + 0.37 * i;
        SCOPED_TRACE("start at now + " + std::to_string(now - static_cast<double>(kNow)));
        clock().Set(now);
        // Dropped first, since the assignment alone would keep the old currency alive until the
        // new one had loaded.
        heart.reset();
        heart = Reload();
        EXPECT_EQ(StoredStamp(), At(-290));
        EXPECT_NEAR(heart->TimeTilNextRefill().Value(), static_cast<double>(kNow + 10) - now, 1e-3);
        engine().SetApplicationPaused(true);
        clock().Advance(0.05);
        engine().SetApplicationPaused(false);
        EXPECT_EQ(StoredStamp(), At(-290)) << "on resume";
        EXPECT_EQ(heart->Value(), 2);
    }

    // A restart 1.7 whole intervals on moves the start by one interval exactly.
    clock().Set(static_cast<double>(kNow) + 220.6);
    heart.reset();
    heart = Reload();
    // From -290 to +220.6 are 510.6 s: one whole interval, so one unit, and the start moves to
    // -290 + 300 = +10.
    EXPECT_EQ(heart->Value(), 3);
    EXPECT_EQ(StoredStamp(), At(10));

    // The next unit comes one interval after that start, within a frame.
    double cameAt = 0;
    heart->OnGain().Subscribe([&](const int&) { cameAt = clock().Now() - static_cast<double>(kNow); }).AddTo(subs);
    const double dt = 1.0 / 60;
    // Stops at the first gain. The limit of 400 s keeps a missing refill from looping forever;
    // cameAt then stays 0 and fails the check below.
    for (int i = 0; i < 400 * 60 && cameAt == 0; ++i) StepFrame(dt);
    EXPECT_GE(cameAt, 310.0);
    EXPECT_LE(cameAt, 310.0 + dt + 1e-6);
}

TEST_F(RefillableCurrencyTest, RefillsWhileRunningUpToTheCap) {
    auto heart = Load(5, std::nullopt);
    ASSERT_EQ(heart->TimeTilNextRefill().Value(), 0.f);

    heart->PayValue(1, "Play");
    EXPECT_FLOAT_EQ(heart->TimeTilNextRefill().Value(), 300.f) << "leaving the full state starts an interval";
    EXPECT_EQ(StoredStamp(), At(0));

    const double dt = 0.5;
    StepSeconds(10, dt);
    heart->PayValue(1, "Play");
    EXPECT_FLOAT_EQ(heart->TimeTilNextRefill().Value(), 290.f) << "a second payment leaves the countdown";
    EXPECT_EQ(StoredStamp(), At(0));
    EXPECT_EQ(heart->GetValueString(), "3/5");

    // The step lands on the first frame after the countdown reaches 0.
    std::vector<double> refillsAt;
    heart->OnGain().Subscribe([&](const int&) { refillsAt.push_back(clock().Now() - static_cast<double>(kNow)); })
        .AddTo(subs);
    // Two units are missing from 3 of 5; the limit of 2000 frames allows 1000 s for them.
    for (int i = 0; i < 2000 && !heart->IsFull(); ++i) StepFrame(dt);
    ASSERT_EQ(refillsAt.size(), 2u);
    // The countdown reaches 0 at 300 s and the unit comes one frame later, at 300.5. The next full
    // interval starts there, ends at 600.5 and pays out at 601.
    EXPECT_NEAR(refillsAt[0], 300.5, dt + 1e-6);
    EXPECT_NEAR(refillsAt[1], 600.5 + dt, dt + 1e-6) << "the time beyond 0 is not carried over";
    EXPECT_EQ(gains, (Journal{"Play -1", "Play -1", "refill 1", "refill 1"}));
    // The stamp is cut down to whole seconds and is also written by the refill that reaches the
    // cap.
    EXPECT_EQ(StoredStamp(), At(static_cast<long long>(std::floor(refillsAt[1]))));
    EXPECT_EQ(heart->TimeTilNextRefill().Value(), 0.f);
    StepSeconds(5, dt);
    EXPECT_EQ(heart->TimeTilNextRefill().Value(), 0.f) << "idle while full";
    EXPECT_EQ(heart->Value(), 5);
}

TEST_F(RefillableCurrencyTest, AnIntervalOfZeroIsRefused) {
    engine().Prefs().SetInt("Heart", 2);
    // An old stamp gives a catch-up something to work on; with an interval of 0 no number of steps
    // could be derived from it.
    engine().Prefs().SetString("time_Heart", At(-3000));
    auto heart = GameCurrency::CreatePersistenceCurrency<RefillableCurrency>("Heart", "heart", {}, {});
    heart->maxValue = 5;
    heart->interval = 0;
    heart->LoadData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "interval of 0"));
    // Running frames must not refill either: amount, countdown and stamp all stay as they were.
    StepFrames(100);
    EXPECT_EQ(heart->Value(), 2);
    EXPECT_EQ(heart->TimeTilNextRefill().Value(), 0.f);
    EXPECT_EQ(StoredStamp(), At(-3000));
}

}  // namespace
}  // namespace Zorvik::Features
