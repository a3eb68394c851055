#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/save/ISaveHandler.h"
#include "core/sdk/ISDKProcessor.h"
#include "core/tracking/ITrackHandler.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/base/TimeSpan.h"
#include "platform/rx/Observable.h"

namespace Zorvik {

// The root of the framework: one hidden object, "ZKit", that survives scene
// loads, made on first use. Holds the installed save handler, track handler
// and start-up processor (in ZKitRuntime, so they outlive a re-made root).
class ZKit final : public Platform::Component {
public:
    static ZKit& Instance();
    static bool FinishLoad();

    // The start-up routine: installs the processor and the handlers (the
    // engine's preferences and the log tracker when none is given), then
    // initialises persistence, runs the post-save sequence, starts the
    // calendar, sets FinishLoad, waits 0.5 s and runs the finish step. Run it
    // on a host that outlives the boot scene.
    static Platform::Routine Init(ISDKProcessor* processor, std::unique_ptr<SaveHandlers::ISaveHandler> saveHandler,
                                  std::unique_ptr<TrackHandlers::ITrackHandler> trackHandler);

    // The persistence facade: every call goes to the installed save handler.
    // Before one is installed it logs an error; loads give the caller's
    // default, HasKey false, and saves do nothing.
    class SaveLoad {
    public:
        static void Save(const std::string& key, const std::string& value);
        static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }
        static void Save(const std::string& key, int value);
        static void Save(const std::string& key, float value);
        static void Save(const std::string& key, bool value);
        static std::string Load(const std::string& key, const std::string& defaultValue);
        static std::string Load(const std::string& key, const char* defaultValue) {
            return Load(key, std::string(defaultValue));
        }
        static int Load(const std::string& key, int defaultValue);
        static float Load(const std::string& key, float defaultValue);
        static bool Load(const std::string& key, bool defaultValue);
        static bool HasKey(const std::string& key);
        static void ManualSync();
        // A save of a value that play did not set (a fresh record, a draw, a
        // day's bookkeeping): on the cloud store it never outranks the
        // account's value while the device holds no value play set.
        static void SaveAsDefault(const std::string& key, const std::string& value);
        static void SaveAsDefault(const std::string& key, const char* value) { SaveAsDefault(key, std::string(value)); }
        static void SaveAsDefault(const std::string& key, int value);
        static void SaveAsDefault(const std::string& key, float value);
        static void SaveAsDefault(const std::string& key, bool value);
        // The value saved under `key` counts from now as one play set, as
        // when play changed another part of the record it belongs to.
        static void KeepAsSaved(const std::string& key);
        // The keys a synchronisation changed, each time one brings in values
        // from another device: a holder of what it read under them reads
        // them again, before it saves them, as it did at start-up. Nothing
        // is heard by a subscription made before a handler was installed.
        static Platform::Observable<SaveHandlers::SavedKeys> OnChangedBySync();
    };

    // The daily calendar, in UTC: a day ends at 00:00 UTC. Days are counted
    // as whole days since the epoch; local time is never used.
    class Calendar {
    public:
        static constexpr const char* DAILY_TIME = "daily_time";

        static Platform::Observable<Platform::Unit> OnDailyReset();
        static void Initialize(CalendarHandlerSet handlers);
        static std::string CountDownNextDailyReset();
        static Platform::TimeSpan TimeTilNextDailyResetSpan();
        // Unix seconds of tomorrow's 00:00 UTC.
        static std::int64_t GetNextDailyResetTime();
        static bool CheckDailyReset();
        // "daily_time" as Unix seconds; a missing, damaged or out-of-range
        // value reads as 0 (with a warning when damaged).
        static std::int64_t GetSaveDaily();
        static void SaveDailyTime();
        static void ResetDaily();
        static void UpdateTime();
    };

    class Tracking {
    public:
        static void Log(const std::string& evt, const std::optional<TrackHandlers::TrackArgs>& args = std::nullopt);
    };
};

}  // namespace Zorvik
