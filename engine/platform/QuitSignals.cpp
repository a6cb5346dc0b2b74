#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace Engine {

namespace {

volatile std::sig_atomic_t received = 0;

void OnQuitSignal(int signal) {
    if (received != 0) {
        // Asked twice: the loop is not answering, so the default action ends the process.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received = signal;
}

} // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes are retried by the file helpers and by SDL.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int QuitSignals::Received() { return received; }

} // namespace Engine
