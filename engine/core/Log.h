#pragma once
// The engine's log: debug, info, warning and error lines handed to every registered sink.
// Safe to call from any thread; sinks are called under one lock, in registration order. The
// terminal (stderr) shows info and above unless asked for more; file sinks get every line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// A sink receives every line. Sinks must not log themselves.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    // Detail for maintainers (the framework's debugLog lines): in log files, not on the terminal.
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Adds a sink; it stays until RemoveSink. The stderr sink is there from the start.
    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Turns the built-in stderr sink on or off (tests turn it off to keep output short).
    static void SetStderrEnabled(bool enabled);
    // Lowest level written to stderr; others still reach the other sinks.
    static void SetStderrLevel(LogLevel level);
};

// Appends every line to a file ("[Info] text"), flushing after each line. A rotating sink first
// moves earlier logs aside (name.1, name.2, ... up to `keepFiles` files in all) and does so again
// whenever the file grows past `maxBytes`.
class FileLogSink : public ILogSink {
public:
    explicit FileLogSink(const std::string& path);
    static std::shared_ptr<FileLogSink> Rotating(const std::string& path, int keepFiles, std::uintmax_t maxBytes);
    ~FileLogSink() override;
    bool IsOpen() const;
    void Write(LogLevel level, std::string_view message) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Engine
