/*
 * Checks when the calendar decides that a new UTC day has begun: at start-up, while frames run,
 * and in the countdown to the next midnight. The save handler, the calendar handler and an event
 * subscriber write to one shared journal, so a single comparison covers both what happened and in
 * which order. The fixture's clock supplies the time, and the last reset day is kept as text under
 * "daily_time".
 */
#include <memory>
#include <string>
#include <vector>

#include "core/save/PlayerPrefSaveHandler.h"
#include "core/sdk/ZKit.h"
#include "core/sdk/ZKitRuntime.h"
#include "tests/support/EngineTest.h"

namespace Zorvik {
namespace {

using namespace Platform;
using Journal = std::vector<std::string>;

constexpr std::int64_t kDay = 86'400;
// A whole multiple of kDay (20,454 days), so an offset added to it reads directly as time of day.
constexpr std::int64_t kMidnight = 1'767'225'600;  // 2026-01-01 00:00 UTC

// Prefs-backed, recording every save.
class RecordingHandler final : public SaveHandlers::ISaveHandler {
public:
    // Keeps a reference, so the journal must outlive the handler. The using lines below keep
    // visible the base overloads that the overrides here would otherwise hide.
    explicit RecordingHandler(Journal& j) : j_(j) {}
    using ISaveHandler::Load;
    using ISaveHandler::Save;
    Routine Initialize() override { return inner_.Initialize(); }
    // Only this text overload writes to the journal; the int, float and bool ones pass straight
    // through.
    void Save(const std::string& k, const std::string& v) override {
        j_.push_back("save " + k + "=" + v);
        inner_.Save(k, v);
    }
    std::string Load(const std::string& k, const std::string& d) override { return inner_.Load(k, d); }
    void Save(const std::string& k, int v) override { inner_.Save(k, v); }
    int Load(const std::string& k, int d) override { return inner_.Load(k, d); }
    void Save(const std::string& k, float v) override { inner_.Save(k, v); }
    float Load(const std::string& k, float d) override { return inner_.Load(k, d); }
    void Save(const std::string& k, bool v) override { inner_.Save(k, v); }
    bool Load(const std::string& k, bool d) override { return inner_.Load(k, d); }
    bool HasKey(const std::string& k) override { return inner_.HasKey(k); }
    void ManualSync() override {}

private:
    Journal& j_;
    SaveHandlers::PlayerPrefSaveHandler inner_;
};

// Reads "daily_time" back at the moment of the reset call, so the journal tells whether the new
// day was already saved by then.
class Handler final : public ICalendarHandler {
public:
    explicit Handler(Journal& j) : j_(j) {}
    void OnCalendarInitialize(bool reset) override { j_.push_back(reset ? "init:reset" : "init:same-day"); }
    void HandleDailyReset() override { j_.push_back("reset daily_time=" + ZKit::SaveLoad::Load("daily_time", "?")); }

private:
    Journal& j_;
};

class CalendarTest : public Testing::EngineTest {
protected:
    CalendarTest() { engine().Service<ZKitRuntime>().saveHandler = std::make_unique<RecordingHandler>(j); }
    // Seeds the prefs directly, so the stored day leaves no "save" entry. The clock must be set
    // before Initialize, which compares the two. With no stored value the key is left as it is, so
    // clear it first for a fresh install.
    void Start(double now, std::optional<std::string> stored) {
        if (stored) engine().Prefs().SetString("daily_time", *stored);
        clock().Set(now);
        j.clear();
        ZKit::Calendar::Initialize({&handler});
    }
    Journal j;
    // Must stay below j, which it refers to: members are built in declaration order.
    Handler handler{j};
};

TEST_F(CalendarTest, StartUpResetCases) {
    struct Case {
        const char* name;
        double now;
        std::optional<std::string> stored;
        Journal expected;
    };
    const std::string today = std::to_string(kMidnight);
    // A reset needs a stored day before today, or none that can be read. "12x" is not wholly a
    // number and twenty nines exceed 64 bits, so both count as unreadable; a day in the future is
    // left alone and not overwritten.
    const Case cases[] = {
        {"fresh install", kMidnight + 3600.0, std::nullopt, {"init:reset", "save daily_time=" + today}},
        {"same day", kMidnight + 80000.0, today, {"init:same-day"}},
        {"next day, 1 s after midnight", kMidnight + 1.0, std::to_string(kMidnight - kDay),
         {"init:reset", "save daily_time=" + today}},
        {"saved day in the future", kMidnight + 10.0, std::to_string(kMidnight + 3 * kDay), {"init:same-day"}},
        {"damaged text", kMidnight + 10.0, std::string("12x"), {"init:reset", "save daily_time=" + today}},
        {"out of range", kMidnight + 10.0, std::string("99999999999999999999"),
         {"init:reset", "save daily_time=" + today}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the day saved by the case before, which would otherwise make a later start look
        // like the same day.
        engine().Prefs().DeleteAll();
        Start(c.now, c.stored);
        EXPECT_EQ(j, c.expected);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "the two damaged values";
}

// Starts 0.05 s before midnight, so the first three frames only reach it and a later one crosses.
// The event still sees the old day, then the new day is saved, then handlers run and see it. The
// other frames, about two seconds, show that nothing repeats.
TEST_F(CalendarTest, CrossingMidnightResetsOnceInOrder) {
    Start(kMidnight + kDay - 0.05, std::to_string(kMidnight));
    auto sub = ZKit::Calendar::OnDailyReset().Subscribe([&](const Unit&) {
        j.push_back("event daily_time=" + ZKit::SaveLoad::Load("daily_time", "?"));
    });
    j.clear();
    StepFrames(3);  // 1/60 s each
    StepFrames(120);
    const std::string tomorrow = std::to_string(kMidnight + kDay);
    EXPECT_EQ(j, (Journal{"event daily_time=" + std::to_string(kMidnight), "save daily_time=" + tomorrow,
                          "reset daily_time=" + tomorrow}));
    EXPECT_EQ(ZKit::Calendar::GetNextDailyResetTime(), kMidnight + 2 * kDay);
}

TEST_F(CalendarTest, ExactlyMidnightIsNotYetANewDayForTheRunningCheck) {
    Start(kMidnight + kDay - 1.0 / 60, std::to_string(kMidnight));
    j.clear();
    StepFrame();  // now is exactly midnight: not strictly later
    EXPECT_TRUE(j.empty());
    StepFrame();
    // Two entries: the save and the handler's reset, as nothing subscribes to the event here.
    EXPECT_EQ(j.size(), 2u);
}

// Day 4 is still before the saved day 5, yet the reset comes: once running, the check does not
// wait for the saved day.
TEST_F(CalendarTest, SeveralDaysAwayMakeOneResetAndFutureDayStillResetsAtMidnight) {
    Start(kMidnight + 100, std::to_string(kMidnight + 5 * kDay));
    j.clear();
    clock().Set(kMidnight + 4 * kDay + 50);
    StepFrames(5);
    EXPECT_EQ(j.size(), 2u) << "one reset however many days passed";
}

TEST_F(CalendarTest, CountdownTexts) {
    struct Case {
        double now;
        const char* text;
    };
    // At 22:59:30 there are 3,630 s left, shown as 01:00:30. Fractions are cut, so 0.5 s reads as
    // zero. At midnight itself a full 24 hours remain, but the text has no place for days and also
    // shows zero; the span checked below still holds 86,400 s.
    const Case cases[] = {
        {kMidnight + 22 * 3600 + 59 * 60 + 30, "01:00:30"},
        {kMidnight + kDay - 0.5, "00:00:00"},
        {kMidnight, "00:00:00"},
        {kMidnight + 1, "23:59:59"},
    };
    for (const auto& c : cases) {
        clock().Set(c.now);
        EXPECT_EQ(ZKit::Calendar::CountDownNextDailyReset(), c.text) << std::to_string(c.now);
    }
    clock().Set(kMidnight);
    EXPECT_EQ(ZKit::Calendar::TimeTilNextDailyResetSpan().TotalSeconds(), 86400.0);
}

}  // namespace
}  // namespace Zorvik
