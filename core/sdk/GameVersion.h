#pragma once

namespace Zorvik {

// The application's version text, shown to players as "v" + this.
inline constexpr const char* APPLICATION_VERSION = "1.0.0";

}  // namespace Zorvik
