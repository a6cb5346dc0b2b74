#pragma once
// Turns SIGINT and SIGTERM into a quit request that the frame loop polls, so that the game
// closes the normal way (pending saves written) instead of dying in the middle of a write.
// A second signal, when the first went unanswered, ends the process at once.
namespace Engine {

class QuitSignals {
public:
    // Installs the handlers; the handler only records the signal (async-signal-safe).
    static void Install();
    // The signal that asked to quit, or 0. Cheap; safe to poll every frame.
    static int Received();
};

} // namespace Engine
