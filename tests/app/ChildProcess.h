#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorvik::Testing {

// A program run as a child process of a test. Its standard output and error
// come through one pipe; SIGINT and SIGTERM start at their defaults whatever
// the test inherited. Every wait has a limit, so a child that hangs fails
// the test instead of stalling it; a child still running at the end is killed.
class ChildProcess {
public:
    using Env = std::vector<std::pair<std::string, std::string>>;

    ChildProcess(const std::string& program, const std::vector<std::string>& args, const Env& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The next line of output; nothing at its end or after `limitSeconds`.
    std::optional<std::string> NextLine(double limitSeconds = 30);
    // Reads lines until one contains `text`.
    bool WaitForLine(std::string_view text, double limitSeconds = 30);
    void Signal(int signal);
    // Reads the rest of the output and reaps the child: its exit code, or
    // 128 + the signal that ended it; nothing when it is still running after
    // `limitSeconds`.
    std::optional<int> Wait(double limitSeconds = 30);
    // All output read so far.
    const std::string& Output() const { return output_; }

private:
    // Reads what the pipe has within `limitSeconds`; false at its end or the limit.
    bool ReadSome(double limitSeconds);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
    std::size_t consumed_ = 0;  // output_ handed out as lines
    std::optional<int> exit_;
};

}  // namespace Zorvik::Testing
