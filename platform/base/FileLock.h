#pragma once

#include <filesystem>
#include <string>

namespace Zorvik::Platform {

// An exclusive advisory lock (flock) on a lock file, held while the object
// lives and released by the system when the process ends. Processes that
// share a folder take it around their read-modify-write of a file there.
class FileLock {
public:
    // Tries once, without waiting; creates the lock file when needed.
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Not held because another holder has it (rather than an error).
    bool Busy() const { return busy_; }
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    bool busy_ = false;
    std::string error_;
};

}  // namespace Zorvik::Platform
