/*
 * Detects the change of UTC day and tells the calendar handlers about it. Initialize compares the
 * stored day with today to catch a change between sessions, then subscribes a per-frame check that
 * catches midnight passing during play and also fires onDailyReset. The handlers and the next
 * reset time live in the shared ZKitRuntime service, the last recorded day in the save under
 * DAILY_TIME.
 */
#include <charconv>
#include <cmath>

#include "core/sdk/ZKit.h"
#include "core/sdk/ZKitRuntime.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

namespace Zorvik {
namespace {

using Platform::Engine;

constexpr std::int64_t kDay = 86'400;
// The dates a calendar can show: 0001-01-01 to 9999-12-31.
constexpr std::int64_t kMinUnix = -62'135'596'800;
constexpr std::int64_t kMaxUnix = 253'402'300'799;

ZKitRuntime& Runtime() { return Engine::Current().Service<ZKitRuntime>(); }
double Now() { return Engine::Current().UtcNow(); }

// Whole days since 1970-01-01 UTC; floor, so times before the epoch count back.
std::int64_t DayOf(double unixSeconds) { return static_cast<std::int64_t>(std::floor(unixSeconds / kDay)); }
// Integer division truncates toward zero, so negative times are rounded down by hand: -1 gives
// -((1 + 86399) / 86400) = -1, and -86401 gives -2.
std::int64_t DayOf(std::int64_t unixSeconds) {
    return unixSeconds >= 0 ? unixSeconds / kDay : -((-unixSeconds + kDay - 1) / kDay);
}
std::int64_t TodayMidnight() { return DayOf(Now()) * kDay; }

}  // namespace

Platform::Observable<Platform::Unit> ZKit::Calendar::OnDailyReset() { return Runtime().onDailyReset.AsObservable(); }

void ZKit::Calendar::Initialize(CalendarHandlerSet handlers) {
    auto& rt = Runtime();
    rt.calendarHandlers = std::move(handlers);
    const bool isDailyReset = CheckDailyReset();
    // Walks a copy, so a handler that changes the set cannot upset the loop. The stored day is
    // still the old one while these handlers run.
    for (auto h : CalendarHandlerSet(rt.calendarHandlers))
        if (auto* handler = h.Get()) handler->OnCalendarInitialize(isDailyReset);
    if (isDailyReset) SaveDailyTime();
    rt.nextResetDaily = GetNextDailyResetTime();
    // A repeated Initialize swaps the handlers but keeps the check already running, so no second
    // one is added.
    if (rt.perFrameCheck.IsDisposed())
        rt.perFrameCheck = Engine::Current().EveryUpdate().Subscribe([](const long&) { UpdateTime(); });
}

void ZKit::Calendar::UpdateTime() {
    if (Now() > static_cast<double>(Runtime().nextResetDaily)) ResetDaily();
}

void ZKit::Calendar::ResetDaily() {
    auto& rt = Runtime();
    // Subscribers hear of the reset before the new day is saved, the handlers below after it.
    rt.onDailyReset.OnNext();
    rt.nextResetDaily = GetNextDailyResetTime();
    SaveDailyTime();
    for (auto h : CalendarHandlerSet(rt.calendarHandlers))
        if (auto* handler = h.Get()) handler->HandleDailyReset();
}

std::int64_t ZKit::Calendar::GetNextDailyResetTime() { return TodayMidnight() + kDay; }

Platform::TimeSpan ZKit::Calendar::TimeTilNextDailyResetSpan() {
    return Platform::TimeSpan::FromSeconds(static_cast<double>(GetNextDailyResetTime()) - Now());
}

std::string ZKit::Calendar::CountDownNextDailyReset() {
    auto span = TimeTilNextDailyResetSpan();
    return Platform::TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

// A missing entry loads as 0, which is 1970-01-01, so a first run counts as a reset.
bool ZKit::Calendar::CheckDailyReset() { return DayOf(GetSaveDaily()) < DayOf(Now()); }

std::int64_t ZKit::Calendar::GetSaveDaily() {
    const std::string text = SaveLoad::Load(DAILY_TIME, "0");
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" parses as 12 but stops early and is rejected. The
    // range also keeps the negation in DayOf from overflowing.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < kMinUnix ||
        value > kMaxUnix) {
        Platform::Log::Warning("Stored \"" + std::string(DAILY_TIME) + "\" is not a valid day: \"" + text +
                               "\"; reading it as 0");
        return 0;
    }
    return value;
}

// The day is bookkeeping, never set by play: saved as a default, it gives
// way in a merge to a day whose rewards were played somewhere (the daily
// reward keeps its day as saved once the day's state is played).
void ZKit::Calendar::SaveDailyTime() { SaveLoad::SaveAsDefault(DAILY_TIME, std::to_string(TodayMidnight())); }

}  // namespace Zorvik
