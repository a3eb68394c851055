/*
 * Reads the system clock as Unix seconds; the result can jump when the clock is set.
 */
#include "platform/base/UtcClock.h"

#include <chrono>

namespace Zorvik::Platform {

double SystemUtcClock::Now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Zorvik::Platform
