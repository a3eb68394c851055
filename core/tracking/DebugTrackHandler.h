#pragma once

#include "core/tracking/ITrackHandler.h"

namespace Zorvik::TrackHandlers {

// Writes tracking events to the engine log at information level.
class DebugTrackHandler final : public ITrackHandler {
public:
    void Log(const std::string& message) override;
    // The message, then "\n<key>: <value>, " for each pair.
    void Log(const std::string& message, const TrackArgs& args) override;
};

}  // namespace Zorvik::TrackHandlers
