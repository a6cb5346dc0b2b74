#include "tests/support/EngineFixture.h"

#include "engine/platform/LaunchOptions.h"

#include <atomic>
#include <cstdlib>
#include <random>

#include <unistd.h>

#include "engine/json/DateTime.h"
#include "engine/json/Guid.h"
#include "engine/platform/Paths.h"

namespace TestSupport {

namespace {
std::filesystem::path MakeTempPath() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    std::random_device rd;
    for (;;) {
        auto p = base / ("quellor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                         std::to_string(rd() % 100000));
        std::error_code ec;
        if (std::filesystem::create_directories(p, ec)) return p;
    }
}
// Points the engine's persistent data folder at the test's own folder (the application's
// preference store opens there on first use).
void ConfigureDataDir(const std::filesystem::path& dir) { Engine::Paths::SetPersistentDataPath(dir.string()); }
} // namespace

TempDir::TempDir() : path(MakeTempPath()) {}
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("QUELLOR_SOURCE_DIR")) return dir;
    return std::filesystem::current_path();
}

void EngineFixture::SetUp() {
    dataDir = MakeTempPath();
    logs = std::make_unique<LogCapture>();
    RestartApplication();
}

void EngineFixture::TearDown() {
    app.reset();
    Engine::DateTime::ResetClock();
    // A test that opens a scene as --scene does leaves no start scene to the next.
    Engine::LaunchOptions::startScene.clear();
    logs.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void EngineFixture::RestartApplication() {
    app.reset();
    Engine::ApplicationOptions options;
    options.headless = true;
    options.seed = seed;
    app = std::make_unique<Engine::Application>(options);
    Engine::Guid::SetSeed(seed);
    // The date moves with the virtual clock from a fixed start, so dated logic is reproducible.
    Engine::DateTime::SetClockForTests([] {
        Engine::DateTime start(2026, 1, 15, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
        return Engine::DateTime(start.Ticks() + static_cast<std::int64_t>(Engine::Time::unscaledTimeAsDouble() * 1e7),
                                Engine::DateTimeKind::Utc);
    });
    ConfigureDataDir(dataDir);
}

void EngineFixture::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) app->Step();
}

void EngineFixture::StepSeconds(double seconds) {
    double end = Engine::Time::timeAsDouble() + seconds - 1e-9;
    int guard = 0;
    while (Engine::Time::timeAsDouble() < end && guard++ < 10000000) app->Step();
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        app->Step();
    }
    return condition();
}

Engine::Scene& EngineFixture::LoadTestScene(std::function<void(Engine::Scene&)> build) {
    Engine::SceneManager::Register(0, "TestScene", std::move(build));
    return *Engine::SceneManager::LoadScene(0);
}

} // namespace TestSupport
