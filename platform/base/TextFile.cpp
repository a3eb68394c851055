/*
 * Reads small files whole and replaces them through a temporary file that is renamed into place.
 * WriteAtomically creates that file under the name TempPathFor builds, and RemoveStaleTemps later
 * reads the process id back out of such names to find leftovers. The functions share no state in
 * memory, only this naming scheme. File errors come back as a status, an error text or an empty
 * optional, and it is up to the caller to report them.
 */
#include "platform/base/TextFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/base/Log.h"

namespace Zorvik::Platform::TextFile {
namespace {

using FilePtr = std::unique_ptr<std::FILE, decltype([](std::FILE* f) { std::fclose(f); })>;

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

constexpr std::string_view kTempInfix = ".tmp.";
constexpr auto kAbandonedAfter = std::chrono::hours(1);

// Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but may
// not be signalled, so it counts as alive.
bool ProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The process id at the end of "<file>.tmp.<pid>", or 0.
pid_t TempOwner(std::string_view name, std::string_view file) {
    // For the file "a.json", "a.json.tmp.412" gives 412, while "a.json.tmp.412x" gives 0 because
    // the digits must run to the end of the name.
    if (!name.starts_with(file) || name.substr(file.size(), kTempInfix.size()) != kTempInfix) return 0;
    const std::string_view digits = name.substr(file.size() + kTempInfix.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) return 0;
    return pid;
}

// The fsync of a file does not cover its directory entry, so the rename needs this one to survive
// a power loss. Failures are ignored, since the new text is already in place by then.
void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path TempPathFor(const std::filesystem::path& file) {
    auto tmp = file;
    // The infix must match kTempInfix, or TempOwner stops recognising these files.
    tmp += ".tmp." + std::to_string(::getpid());  // two processes never share one
    return tmp;
}

ReadStatus Read(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // Must come before the check of `ec`, which can also be set for a file that does not exist.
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
    // `text` keeps its old content on Missing and on the failures above; a read error further down
    // leaves it holding part of the file.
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
    // The order matters: fflush hands the stdio buffer to the system, and only then can fsync push
    // it to disk. All this has to succeed before the rename.
    bool ok = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size() && std::fflush(out.get()) == 0 &&
              ::fsync(fileno(out.get())) == 0;
    int err = errno;
    // release() keeps the deleter from closing the stream a second time. An error from fclose is
    // reported only when no earlier step failed.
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
        // The message is built first because this call overwrites `ec`.
        std::filesystem::remove(tmp, ec);
        return false;
    }
    SyncDirectory(parent);
    return true;
}

void RemoveStaleTemps(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const auto parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string name = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t pid = TempOwner(it->path().filename().string(), name);
        std::error_code entryError;
        if (pid == 0 || !it->is_regular_file(entryError)) continue;
        const auto changed = fs::last_write_time(it->path(), entryError);
        // The age limit covers process ids that were reused: an unrelated live process may now
        // carry the number. When the time cannot be read, the file does not count as abandoned.
        const bool abandoned = !entryError && fs::file_time_type::clock::now() - changed > kAbandonedAfter;
        if (pid != ::getpid() && ProcessAlive(pid) && !abandoned) continue;
        if (fs::remove(it->path(), entryError))
            Log::Info("Removed \"" + it->path().string() + "\", left by a save that did not finish");
    }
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
