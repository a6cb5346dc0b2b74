#pragma once
// Where handled errors are reported: the "HANDLED: ..." lines the game logs when it recovers.
#include <string_view>

namespace Engine {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    // Thread-safe; never logs (it is fed from a log sink).
    virtual void RecordHandled(std::string_view message) = 0;
};

} // namespace Engine
