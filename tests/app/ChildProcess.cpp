/*
 * Spawns a program with its output tied to a pipe and collects what it writes in output_, which
 * NextLine hands out line by line. NextLine, WaitForLine and Wait each turn their limit into one
 * deadline and pass on only the time left, so many small reads do not stretch the limit. Wait
 * stores the exit in exit_; from then on the process id may belong to another process, which is
 * why Signal and the destructor check exit_ before they use it.
 */
#include "tests/app/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>

extern char** environ;

namespace Zorvik::Testing {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, const Env& env) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;

    // argv and envp hold bare pointers into argStore and envStore, so each store is filled
    // completely before a pointer is taken, and both outlive the spawn call.
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // Values given by the test win: an empty DISPLAY replaces an inherited one instead of
    // appearing next to it.
    for (const auto& [name, value] : env) vars[name] = value;
    std::vector<std::string> envStore;
    for (const auto& [name, value] : vars) envStore.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends are close-on-exec, but the copies made by dup2 are not, so the child keeps
    // the pipe just as its standard output and error.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    // After a failed spawn pid_ stays -1 while out_ is still set; with the write end closed, the
    // first read finds the end of the output.
    if (::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data()) == 0) pid_ = pid;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    out_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !exit_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
}

bool ChildProcess::ReadSome(double limitSeconds) {
    if (out_ < 0) return false;
    pollfd p{out_, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(limitSeconds * 1000));
    // An interrupted poll returns true so that the caller works out the time left and tries again.
    if (ready < 0 && errno == EINTR) return true;
    if (ready <= 0) return false;
    char buf[4096];
    const ssize_t n = ::read(out_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) {
        ::close(out_);
        out_ = -1;
        return false;
    }
    output_.append(buf, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> ChildProcess::NextLine(double limitSeconds) {
    const auto deadline = After(limitSeconds);
    for (;;) {
        // A last line without a newline is not handed out here; it shows only in Output().
        const auto end = output_.find('\n', consumed_);
        if (end != std::string::npos) {
            std::string line = output_.substr(consumed_, end - consumed_);
            consumed_ = end + 1;
            return line;
        }
        if (!ReadSome(MillisecondsUntil(deadline) / 1000.0)) return std::nullopt;
    }
}

bool ChildProcess::WaitForLine(std::string_view text, double limitSeconds) {
    const auto deadline = After(limitSeconds);
    while (auto line = NextLine(MillisecondsUntil(deadline) / 1000.0))
        if (line->find(text) != std::string::npos) return true;
    return false;
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0 && !exit_) ::kill(pid_, signal);
}

std::optional<int> ChildProcess::Wait(double limitSeconds) {
    // A second waitpid on a reaped child would fail, so repeated calls give the stored exit.
    if (exit_ || pid_ <= 0) return exit_;
    // The pipe is drained before the exit is awaited: a child blocked on a full pipe would never
    // get to its exit.
    const auto deadline = After(limitSeconds);
    while (out_ >= 0 && Clock::now() < deadline) ReadSome(MillisecondsUntil(deadline) / 1000.0);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (Clock::now() >= deadline) return std::nullopt;
        ::usleep(1000);  // the output has ended; the exit follows at once
    }
    // An exit code of 2 stays 2; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
    exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exit_;
}

}  // namespace Zorvik::Testing
