#include "tests/support/LogCapture.h"

namespace TestSupport {

struct LogCapture::Sink : Engine::ILogSink {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
    void Write(Engine::LogLevel level, std::string_view message) override {
        std::lock_guard lock(mutex);
        lines.push_back({level, std::string(message)});
    }
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) { Engine::Log::AddSink(sink); }
LogCapture::~LogCapture() { Engine::Log::RemoveSink(sink); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(sink->mutex);
    return sink->lines;
}

std::vector<std::string> LogCapture::Messages(Engine::LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : Lines())
        if (l.level == level) out.push_back(l.message);
    return out;
}

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& l : Lines())
        if (l.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(Engine::LogLevel level) const {
    int n = 0;
    for (auto& l : Lines())
        if (l.level == level) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(sink->mutex);
    sink->lines.clear();
}

} // namespace TestSupport
