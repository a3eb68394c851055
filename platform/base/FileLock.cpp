/*
 * Makes one non-blocking attempt at an flock in the constructor and records the outcome in fd_,
 * busy_ and error_.
 */
#include "platform/base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Zorvik::Platform {

FileLock::FileLock(const std::filesystem::path& file) {
    // Close-on-exec keeps a program started from this process from inheriting the descriptor and
    // holding the lock on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot open " + file.string() + ": " + std::generic_category().message(errno);
        return;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        busy_ = errno == EWOULDBLOCK;
        error_ = busy_ ? file.string() + " is held by another process"
                       : "cannot lock " + file.string() + ": " + std::generic_category().message(errno);
        ::close(fd);
        return;
    }
    // Set only once locked, so Held() and the destructor ignore failed attempts.
    fd_ = fd;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace Zorvik::Platform
