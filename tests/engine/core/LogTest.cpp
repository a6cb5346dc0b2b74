#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogTest, FileSinksGetDebugLinesTheTerminalDoesNotByDefault) {
    TempDir dir;
    auto sink = std::make_shared<Engine::FileLogSink>(dir.Join("run.log"));
    Engine::Log::AddSink(sink);
    testing::internal::CaptureStderr();
    Engine::Log::Debug("entity text");
    Engine::Log::Info("started");
    const std::string terminal = testing::internal::GetCapturedStderr();
    Engine::Log::RemoveSink(sink);
    EXPECT_EQ(Read(dir.Join("run.log")), "[Debug] entity text\n[Info] started\n");
    EXPECT_EQ(terminal.find("entity text"), std::string::npos) << terminal;
}

TEST(LogTest, ARotatingLogKeepsAFewFilesAndStartsAfreshPastItsSize) {
    TempDir dir;
    const std::string path = dir.Join("game.log");
    for (int run = 0; run < 5; ++run) {
        auto sink = Engine::FileLogSink::Rotating(path, 3, 1 << 20);
        sink->Write(Engine::LogLevel::Info, "run " + std::to_string(run));
    }
    EXPECT_EQ(Read(path), "[Info] run 4\n");
    EXPECT_EQ(Read(path + ".1"), "[Info] run 3\n");
    EXPECT_EQ(Read(path + ".2"), "[Info] run 2\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".3"));
    const std::string fresh = dir.Join("fresh.log");
    Engine::FileLogSink::Rotating(fresh, 3, 1 << 20)->Write(Engine::LogLevel::Info, "first run");
    EXPECT_FALSE(std::filesystem::exists(fresh + ".1")) << "a first run has nothing to move aside";

    const std::string capped = dir.Join("capped.log");
    auto small = Engine::FileLogSink::Rotating(capped, 2, 40);
    for (int i = 0; i < 10; ++i) small->Write(Engine::LogLevel::Info, "line " + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(capped), 60u) << "a file past its size moves aside";
    EXPECT_TRUE(std::filesystem::exists(capped + ".1"));
    EXPECT_FALSE(std::filesystem::exists(capped + ".2"));
}

} // namespace
