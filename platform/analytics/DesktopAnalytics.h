#pragma once

#include <filesystem>
#include <string_view>

namespace Zorvik::Platform {

class Engine;

// Installs the local analytics client of the desktop game: every event is
// appended to analytics.jsonl in the player's data folder.
class DesktopAnalytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static void Install(Engine& engine, const std::filesystem::path& dataDirectory);
};

}  // namespace Zorvik::Platform
