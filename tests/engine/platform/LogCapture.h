#pragma once
// Collects engine log lines while in scope so tests can check what was reported.
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() : sink(std::make_shared<Sink>()) { Engine::Log::AddSink(sink); }
    ~LogCapture() { Engine::Log::RemoveSink(sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a line at `level` contains `fragment`.
    bool Contains(Engine::LogLevel level, const std::string& fragment) const {
        std::lock_guard lock(sink->mutex);
        for (const auto& [lineLevel, text] : sink->lines) {
            if (lineLevel == level && text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    size_t Count(Engine::LogLevel level) const {
        std::lock_guard lock(sink->mutex);
        size_t count = 0;
        for (const auto& line : sink->lines) count += line.first == level ? 1 : 0;
        return count;
    }

private:
    struct Sink : Engine::ILogSink {
        void Write(Engine::LogLevel level, std::string_view message) override {
            std::lock_guard lock(mutex);
            lines.emplace_back(level, std::string(message));
        }
        mutable std::mutex mutex;
        std::vector<std::pair<Engine::LogLevel, std::string>> lines;
    };
    std::shared_ptr<Sink> sink;
};
