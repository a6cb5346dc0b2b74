#pragma once
// The base of tests that need a running engine: a headless application on the virtual clock,
// a temporary data folder, seeded random streams and GUIDs, a date-time clock that follows the
// virtual clock from 2026-01-15 12:00 UTC, and a log capture.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "tests/support/LogCapture.h"

namespace TestSupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh application, as after a restart; the data folder is kept.
    void RestartApplication();

    void StepFrames(int frames);
    // Steps until at least `seconds` of game time have passed.
    void StepSeconds(double seconds);
    // Steps until `condition` holds, at most `maxFrames` frames; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 6000);

    // Loads a scene built by `build` as build index 0 and makes it active.
    Engine::Scene& LoadTestScene(std::function<void(Engine::Scene&)> build = {});

    Engine::Application& App() { return *app; }
    const std::filesystem::path& DataDir() const { return dataDir; }

    std::unique_ptr<LogCapture> logs;
    std::uint64_t seed = 12345;

private:
    std::unique_ptr<Engine::Application> app;
    std::filesystem::path dataDir;
};

// A folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// The repository's folder (tests read assets from it).
std::filesystem::path SourceDir();

} // namespace TestSupport
