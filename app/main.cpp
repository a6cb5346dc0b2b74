// The game executable: parses the launch options, opens the window (or runs headless), loads the
// base scene and runs the frame loop.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/json/DateTime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/QuitSignals.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlInputSource.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindowHost.h"
#include "engine/video/VideoPlayer.h"
#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "game/scenes/GameScenes.h"

namespace {

// A headless run of a scene that ends by itself still stops if that end never comes.
constexpr double NaturalEndLimitSeconds = 600.0;
constexpr const char* DefaultLogName = "quellor.log";
constexpr int LogFilesKept = 3;
constexpr std::uintmax_t LogFileBytes = 4u << 20;

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
}

// Ends the frame loop when SIGINT or SIGTERM arrived, so the run closes the normal way.
class QuitOnSignal : public Engine::IEngineSystem {
public:
    void OnInputStage() override {
        if (Engine::QuitSignals::Received() != 0) Engine::Application::Quit();
    }
};

std::string CurrentFolder() {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string() : cwd.string();
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto parsed = Engine::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "quellor: %s\n%s\n", error.c_str(), Engine::CommandLine::Usage().c_str());
        return 2;
    }
    Engine::CommandLineOptions options = *parsed;
    if (!HasDisplay()) options.headless = true;
    const std::string caller = CurrentFolder();
    options.dataDir = Engine::CommandLine::ResolvePath(options.dataDir, caller);
    options.screenshot = Engine::CommandLine::ResolvePath(options.screenshot, caller);
    options.logFile = Engine::CommandLine::ResolvePath(options.logFile, caller);
    if (!options.dataDir.empty()) Engine::Paths::SetPersistentDataPath(options.dataDir);

    Engine::ApplicationOptions appOptions;
    appOptions.headless = options.headless;
    appOptions.seed = options.seed;
    Engine::Application app(appOptions);
    Quellor::Game::GameScenes::RegisterAll();
    const std::vector<std::string> scenes = Engine::SceneManager::RegisteredNames();
    if (options.help) {
        std::printf("%s", Engine::CommandLine::Help(scenes, Engine::Paths::PersistentDataFolder()).c_str());
        return 0;
    }
    if (!options.scene.empty()) {
        const std::string known = Engine::CommandLine::MatchScene(options.scene, scenes);
        if (known.empty()) {
            std::string list;
            for (const auto& s : scenes) list += (list.empty() ? "" : ", ") + s;
            std::fprintf(stderr, "quellor: unknown scene '%s' (known scenes: %s)\n", options.scene.c_str(), list.c_str());
            return 2;
        }
        options.scene = known;
    }
    const std::string dataFolder = Engine::Paths::PersistentDataFolder();
    if (!Engine::Files::CheckWritableFolder(dataFolder, &error)) {
        std::fprintf(stderr, "quellor: the data folder '%s' cannot be used: %s\n", dataFolder.c_str(), error.c_str());
        return 1;
    }

    // The terminal shows info and above (debug lines too with QUELLOR_DEBUG_LOG=1); the log file
    // holds every line: the one asked for, appended to, or a rotating one in the data folder.
    if (const char* debug = std::getenv("QUELLOR_DEBUG_LOG"); debug != nullptr && std::string(debug) == "1")
        Engine::Log::SetStderrLevel(Engine::LogLevel::Debug);
    std::shared_ptr<Engine::FileLogSink> fileLog;
    if (!options.logFile.empty()) {
        fileLog = std::make_shared<Engine::FileLogSink>(options.logFile);
        if (!fileLog->IsOpen()) {
            std::fprintf(stderr, "quellor: can't open log file '%s'\n", options.logFile.c_str());
            return 2;
        }
    } else {
        fileLog = Engine::FileLogSink::Rotating(Engine::Paths::Combine(dataFolder, DefaultLogName), LogFilesKept, LogFileBytes);
    }
    // Each run opens with a line that names it.
    fileLog->Write(Engine::LogLevel::Info, "=== Quellor " + Engine::ApplicationInfo::Version() + " run at " +
                                               Engine::DateTime::UtcNow().ToString("u") + ", seed " +
                                               std::to_string(options.seed) + " ===");
    Engine::Log::AddSink(fileLog);

    // When no window can be had the run is headless from its first frame (no host: virtual clock).
    std::unique_ptr<Engine::SdlWindowHost> host;
    if (!options.headless) {
        host = Engine::SdlWindowHost::Create(Engine::SdlWindowOptions{});
        if (!host) {
            Engine::Log::Warning("No window could be opened; running headless.");
            options.headless = true;
        }
    }
    // Headless runs draw only when a screenshot is asked for, through the offscreen driver.
    if (options.headless && !options.screenshot.empty()) {
        Engine::SdlWindowOptions windowOptions;
        windowOptions.offscreen = true;
        host = Engine::SdlWindowHost::Create(windowOptions);
    }
    if (host) app.SetHost(host.get());

    // The renderer draws the world and the UI whenever the host renders (it must die before the host).
    std::unique_ptr<Engine::SdlRenderer> renderer;
    if (host) renderer = Engine::SdlRenderer::Attach(*host);
    // Video pictures are decoded only when something draws them.
    Engine::VideoPlayer::SetPicturesWanted(host != nullptr);

    // Sound is heard only with a window; headless the null device keeps playback time exact.
    if (!options.headless)
        if (auto device = Engine::SdlAudioDevice::Open()) Engine::AudioSystem::Instance().SetDevice(std::move(device));

    // Input runs every frame; with a window its events come from SDL.
    Engine::SdlInputSource inputSource;
    if (host) host->SetEventCallback([&inputSource](const void* e) { inputSource.Handle(e); });
    Engine::InputSystem input(host ? &inputSource : nullptr);

    Engine::Log::Info("Quellor starting (seed " + std::to_string(options.seed) + (options.headless ? ", headless)" : ")"));
    // The scene service loads the first scene once the services exist; --scene replaces its choice.
    Engine::LaunchOptions::startScene = options.scene == "Base" ? std::string() : options.scene;

    double quitAfter = options.quitAfter;
    // Without a window a run is a demo, not a server: it ends by itself, at the scene's own end
    // where it has one.
    if (quitAfter < 0 && options.headless) {
        const bool natural = Quellor::Game::GameScenes::EndsByItself(options.scene);
        Engine::LaunchOptions::quitAtNaturalEnd = natural;
        quitAfter = natural ? NaturalEndLimitSeconds : Engine::CommandLine::DefaultHeadlessSeconds;
    }
    Engine::QuitSignals::Install();
    QuitOnSignal quitOnSignal;
    app.AddSystem(&quitOnSignal);
    Engine::SceneManager::LoadScene(Quellor::Game::GameScenes::BaseSceneIndex);
    app.Run(quitAfter);
    app.RemoveSystem(&quitOnSignal);
    // Saves are written behind the frame; the last ones land before the process ends.
    Tovane::BaseServices::Utilities::FileUtilities::Flush();

    Engine::AudioSystem::Instance().SetDevice(nullptr);
    Engine::Preferences::Save(); // the store writes only when something changed
    int code = 0;
    if (!options.screenshot.empty()) {
        if (!host || !host->Screenshot(options.screenshot)) code = 1;
    }
    Engine::Log::Info("Quellor stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    Engine::Log::RemoveSink(fileLog);
    // Stopped by a signal: say so the usual way, once everything is saved.
    if (const int signal = Engine::QuitSignals::Received(); signal != 0) return 128 + signal;
    return code;
}
