#pragma once

#include <signal.h>

namespace Emberlane {

// While alive, SIGINT and SIGTERM ask the program to stop rather than end
// it: the main loop finishes its frame, the game saves and the program
// exits with 0. A second signal ends it the usual way, so a run stuck in a
// frame can still be stopped. A signal ignored when the program started
// (a background job, nohup) stays ignored.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that arrived, or 0.
    int Received() const;
    // "SIGINT" or "SIGTERM".
    static const char* Name(int signal);

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace Emberlane
