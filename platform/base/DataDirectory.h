#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvik::Platform {

// Where the game keeps per-user data (preferences, saves).
class DataDirectory {
public:
    static constexpr std::string_view kPreferencesFileName = "prefs.json";

    // The override when given and not empty; else $XDG_DATA_HOME/emberlane when
    // XDG_DATA_HOME is an absolute path; else $HOME/.local/share/emberlane, with
    // the home directory taken from the user database when HOME is unset or empty.
    // Only resolves the path; nothing is created.
    static std::filesystem::path Resolve(std::optional<std::filesystem::path> overrideDir);
    // Creates the folder when it is missing and checks that this process can
    // write in it; false, with `error` saying why, when it cannot be used.
    static bool Prepare(const std::filesystem::path& dir, std::string& error);
};

}  // namespace Zorvik::Platform
