#include "platform/base/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Zorvik::Platform::TextFile {
namespace {

using FilePtr = std::unique_ptr<std::FILE, decltype([](std::FILE* f) { std::fclose(f); })>;

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path TempPathFor(const std::filesystem::path& file) {
    auto tmp = file;
    tmp += ".tmp." + std::to_string(::getpid());  // two processes never share one
    return tmp;
}

ReadStatus Read(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return ReadStatus::Missing;
    if (ec) {
        error = ec.message();
        return ReadStatus::Failed;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return ReadStatus::Failed;
    }
    FilePtr in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        error = ErrnoText(errno);
        return ReadStatus::Failed;
    }
    text.clear();
    char buf[8192];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in.get())) > 0) text.append(buf, n);
    if (std::ferror(in.get())) {
        error = ErrnoText(errno);
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::error_code ec;
    const auto parent = file.parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            error = "cannot create " + parent.string() + ": " + ec.message();
            return false;
        }
    }
    const auto tmp = TempPathFor(file);
    FilePtr out(std::fopen(tmp.c_str(), "wb"));
    if (!out) {
        error = "cannot create " + tmp.string() + ": " + ErrnoText(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size() && std::fflush(out.get()) == 0 &&
              ::fsync(fileno(out.get())) == 0;
    int err = errno;
    if (std::fclose(out.release()) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        error = "writing " + tmp.string() + " failed: " + ErrnoText(err);
        return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    SyncDirectory(parent);
    return true;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    using namespace std::chrono;
    auto stamp = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    std::error_code ec;
    std::filesystem::path aside;
    for (int attempt = 0; attempt < 100; ++attempt) {  // never overwrite an earlier copy
        aside = file;
        aside += ".damaged-" + std::to_string(stamp);
        if (attempt > 0) aside += "-" + std::to_string(attempt);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) return std::nullopt;
    return aside;
}

}  // namespace Zorvik::Platform::TextFile
