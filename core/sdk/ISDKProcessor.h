#pragma once

#include <vector>

#include "core/sdk/ICalendarHandler.h"
#include "core/sdk/InterfaceRef.h"
#include "platform/routine/Routine.h"

namespace Zorvik {

using CalendarHandlerSet = std::vector<InterfaceRef<ICalendarHandler>>;

// The start-up processor that ZKit's start-up routine drives.
class ISDKProcessor {
public:
    virtual ~ISDKProcessor() = default;
    virtual Platform::Routine PostSaveSequence() = 0;
    virtual Platform::Routine OnFinishLoad() = 0;
    virtual CalendarHandlerSet CalendarHandlers() = 0;
};

}  // namespace Zorvik
