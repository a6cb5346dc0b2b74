// The game executable: parses the few launch options, opens the window (or runs headless),
// loads the base scene and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlInputSource.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindowHost.h"
#include "game/scenes/GameScenes.h"

namespace {

struct Options {
    bool help = false;
    bool headless = false;
    std::string scene;
    std::uint64_t seed = 12345;
    std::string dataDir;
    double quitAfter = -1.0;
    std::string screenshot;
    std::string logFile;
};

constexpr const char* Usage =
    "usage: quellor [--help] [--headless] [--scene NAME] [--seed N] [--data-dir DIR] [--quit-after SECONDS] "
    "[--screenshot PATH] [--log-file PATH]";

std::optional<Options> Parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || v[0] == '-') {
                error = "bad seed '" + v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (arg == "--quit-after") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || !(s >= 0)) {
                error = "bad number of seconds '" + v + "'";
                return std::nullopt;
            }
            o.quitAfter = s;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (arg == "--log-file") {
            if (!value(o.logFile)) return std::nullopt;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return o;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = Parse(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "quellor: %s\n%s\n", error.c_str(), Usage);
        return 2;
    }
    Options options = *parsed;
    if (options.help) {
        std::printf("%s\n", Usage);
        return 0;
    }
    if (!HasDisplay()) options.headless = true;

    std::shared_ptr<Engine::FileLogSink> fileLog;
    if (!options.logFile.empty()) {
        fileLog = std::make_shared<Engine::FileLogSink>(options.logFile);
        if (!fileLog->IsOpen()) {
            std::fprintf(stderr, "quellor: can't open log file '%s'\n", options.logFile.c_str());
            return 2;
        }
        Engine::Log::AddSink(fileLog);
    }
    if (!options.dataDir.empty()) Engine::Paths::SetPersistentDataPath(options.dataDir);

    Engine::ApplicationOptions appOptions;
    appOptions.headless = options.headless;
    appOptions.seed = options.seed;
    Engine::Application app(appOptions);

    // Headless runs draw only when a screenshot is asked for, through the offscreen driver.
    std::unique_ptr<Engine::SdlWindowHost> host;
    if (!options.headless || !options.screenshot.empty()) {
        Engine::SdlWindowOptions windowOptions;
        windowOptions.offscreen = options.headless;
        host = Engine::SdlWindowHost::Create(windowOptions);
        if (host) app.SetHost(host.get());
        else if (!options.headless) Engine::Log::Warning("No window could be opened; running on the virtual clock.");
    }

    // The renderer draws the world and the UI whenever the host renders (it must die before the host).
    std::unique_ptr<Engine::SdlRenderer> renderer;
    if (host) renderer = Engine::SdlRenderer::Attach(*host);

    // Sound is heard only with a window; headless the null device keeps playback time exact.
    if (!options.headless)
        if (auto device = Engine::SdlAudioDevice::Open()) Engine::AudioSystem::Instance().SetDevice(std::move(device));

    // Input runs every frame; with a window its events come from SDL.
    Engine::SdlInputSource inputSource;
    if (host) host->SetEventCallback([&inputSource](const void* e) { inputSource.Handle(e); });
    Engine::InputSystem input(host ? &inputSource : nullptr);

    Quellor::Game::GameScenes::RegisterAll();
    if (!options.scene.empty() && Engine::SceneManager::FindDefinition(options.scene) == nullptr) {
        std::fprintf(stderr, "quellor: unknown scene '%s'\n%s\n", options.scene.c_str(), Usage);
        return 2;
    }
    Engine::Log::Info("Quellor starting (seed " + std::to_string(options.seed) + (options.headless ? ", headless)" : ")"));
    // The scene service loads the first scene once the services exist; --scene replaces its choice.
    Engine::LaunchOptions::startScene = options.scene == "Base" ? std::string() : options.scene;
    Engine::SceneManager::LoadScene(Quellor::Game::GameScenes::BaseSceneIndex);

    double quitAfter = options.quitAfter;
    // Without a window a run is a demo, not a server: it ends by itself.
    if (quitAfter < 0 && (options.headless || !host)) quitAfter = 10.0;
    app.Run(quitAfter);

    Engine::AudioSystem::Instance().SetDevice(nullptr);
    Engine::Preferences::Save(); // the store writes only when something changed
    int code = 0;
    if (!options.screenshot.empty()) {
        if (!host || !host->Screenshot(options.screenshot)) code = 1;
    }
    Engine::Log::Info("Quellor stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    if (fileLog) Engine::Log::RemoveSink(fileLog);
    return code;
}
