/*
 * Works out one folder path from the override, the environment and the user database, and
 * separately creates and probes a folder. Resolve creates nothing, so its result has to go through
 * Prepare before files are written there.
 */
#include "platform/base/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

constexpr std::string_view kAppFolder = "emberlane";

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path HomeDirectory() {
    if (auto home = EnvPath("HOME"); !home.empty()) return home;
    // The strings of the passwd entry live in this buffer; the returned path copies pw_dir before
    // the buffer is freed.
    std::vector<char> buf(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(std::optional<std::filesystem::path> overrideDir) {
    if (overrideDir && !overrideDir->empty()) return std::move(*overrideDir);
    // An unset variable gives an empty path, which is not absolute, so it falls through as well.
    if (auto xdg = EnvPath("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / kAppFolder;
    const auto home = HomeDirectory();
    if (home.empty()) {
        Log::Warning("DataDirectory: no home directory; using the working directory");
        return std::filesystem::path(".local/share") / kAppFolder;
    }
    return home / ".local/share" / kAppFolder;
}

bool DataDirectory::Prepare(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "not a folder";
        return false;
    }
    // Creating files in a folder takes search permission as well as write permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = std::generic_category().message(errno);
        return false;
    }
    return true;
}

}  // namespace Zorvik::Platform
