/*
 * Builds one string per event before logging, so the pairs stay in the same entry as their
 * message.
 */
#include "core/tracking/DebugTrackHandler.h"

#include "platform/base/Log.h"

namespace Zorvik::TrackHandlers {

void DebugTrackHandler::Log(const std::string& message) { Platform::Log::Info(message); }

void DebugTrackHandler::Log(const std::string& message, const TrackArgs& args) {
    std::string text = message;
    for (const auto& [key, value] : args) text += "\n" + key + ": " + value + ", ";
    Platform::Log::Info(text);
}

}  // namespace Zorvik::TrackHandlers
