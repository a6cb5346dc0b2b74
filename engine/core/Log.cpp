#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/core/FileRotation.h"

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    }
    return "Info";
}

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.stderrEnabled && level >= state.stderrLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
    for (auto& sink : state.sinks) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(std::remove(state.sinks.begin(), state.sinks.end(), sink), state.sinks.end());
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

void Log::SetStderrLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrLevel = level;
}

struct FileLogSink::Impl {
    std::string path;
    std::ofstream out;
    int keepFiles = 0; // 0: no rotation
    std::uintmax_t maxBytes = 0;
    std::uintmax_t written = 0;

    void Open() {
        out.open(path, std::ios::out | std::ios::app | std::ios::binary);
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        written = ec ? 0 : size;
    }
    void Rotate() {
        if (out.is_open()) out.close();
        RotateFiles(path, keepFiles);
        Open();
    }
};

FileLogSink::FileLogSink(const std::string& path) : impl(std::make_unique<Impl>()) {
    impl->path = path;
    impl->Open();
}

std::shared_ptr<FileLogSink> FileLogSink::Rotating(const std::string& path, int keepFiles, std::uintmax_t maxBytes) {
    // The earlier runs' logs move aside before this run's file is opened.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) RotateFiles(path, keepFiles);
    auto sink = std::shared_ptr<FileLogSink>(new FileLogSink(path));
    sink->impl->keepFiles = keepFiles;
    sink->impl->maxBytes = maxBytes;
    return sink;
}

FileLogSink::~FileLogSink() = default;

bool FileLogSink::IsOpen() const { return impl->out.is_open(); }

void FileLogSink::Write(LogLevel level, std::string_view message) {
    if (!impl->out.is_open()) return;
    if (impl->keepFiles > 0 && impl->written >= impl->maxBytes) {
        impl->Rotate();
        if (!impl->out.is_open()) return;
    }
    impl->out << '[' << LogLevelName(level) << "] " << message << '\n';
    impl->out.flush();
    impl->written += message.size() + 4 + std::string_view(LogLevelName(level)).size();
}

} // namespace Engine
