#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zorvik::TrackHandlers {

// Text pairs of a tracking event, in the order given.
using TrackArgs = std::vector<std::pair<std::string, std::string>>;

class ITrackHandler {
public:
    virtual ~ITrackHandler() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void Log(const std::string& message, const TrackArgs& args) = 0;
};

}  // namespace Zorvik::TrackHandlers
