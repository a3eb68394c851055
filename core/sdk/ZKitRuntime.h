#pragma once

#include <cstdint>
#include <memory>

#include "core/sdk/ISDKProcessor.h"
#include "core/save/ISaveHandler.h"
#include "core/tracking/ITrackHandler.h"
#include "platform/EngineService.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

namespace Zorvik {

class ZKit;

// What the SDK root installs and the calendar keeps. It lives with the engine
// (for the whole process in the game), so the installed handlers survive a
// re-created root object.
class ZKitRuntime final : public Platform::EngineService {
public:
    explicit ZKitRuntime(Platform::Engine&) {}

    std::unique_ptr<SaveHandlers::ISaveHandler> saveHandler;
    std::unique_ptr<TrackHandlers::ITrackHandler> trackHandler;
    InterfaceRef<ISDKProcessor> processor;
    bool finishLoad = false;
    Platform::Handle<ZKit> root;

    // Calendar
    CalendarHandlerSet calendarHandlers;
    std::int64_t nextResetDaily = 0;  // Unix seconds
    Platform::Subscription perFrameCheck;
    Platform::Subject<Platform::Unit> onDailyReset;
};

}  // namespace Zorvik
