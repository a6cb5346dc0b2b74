#pragma once
// Collects log lines for assertions while it lives.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

struct LogLine {
    Engine::LogLevel level;
    std::string message;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Messages(Engine::LogLevel level) const;
    // Lines that contain `text`, at any level.
    int Count(const std::string& text) const;
    int Count(Engine::LogLevel level) const;
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

} // namespace TestSupport
