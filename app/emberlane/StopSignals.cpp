/*
 * Turns the first SIGINT or SIGTERM into a flag that the main loop polls, and puts the former
 * handling back on destruction. The flag is shared by the whole process, so keep only one object
 * alive at a time.
 */
#include "app/emberlane/StopSignals.h"

#include <csignal>

namespace Emberlane {
namespace {

volatile std::sig_atomic_t received = 0;

// Runs as a signal handler, where very little is allowed, so it just stores the number in a
// volatile sig_atomic_t.
void Remember(int signal) { received = signal; }

void Catch(int signal, struct sigaction& previous) {
    // This call only queries. It fills previous even when the signal stays ignored, so the
    // destructor can restore it in both cases.
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = Remember;
    action.sa_flags = SA_RESETHAND;  // the next one acts as if never caught
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal that arrives right after them is not lost.
    received = 0;
    Catch(SIGINT, previousInt_);
    Catch(SIGTERM, previousTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

int StopSignals::Received() const { return received; }

const char* StopSignals::Name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace Emberlane
