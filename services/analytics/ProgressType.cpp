/*
 * Maps a ProgressType to fixed text, which Analytics puts in its level log line.
 */
#include "services/analytics/ProgressType.h"

namespace Emberlane {

const char* ProgressTypeName(ProgressType type) {
    switch (type) {
        case ProgressType::Start: return "Start";
        case ProgressType::Complete: return "Complete";
        case ProgressType::Fail: return "Fail";
        case ProgressType::Undefined: break;
    }
    // Also catches values outside the enum.
    return "Undefined";
}

}  // namespace Emberlane
