// Cold start of a returning player's game to the first frame of the menu that is drawn: a new
// application over a data folder with a saved player, the base scene and its services, the scene
// service's first-scene rule choosing the menu, the menu's build and first layout, and the draw
// list of that frame. The first run also loads the game's config assets, as a real start does.
#include <filesystem>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "engine/core/Core.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderFrame.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/scenes/GameScenes.h"

namespace {

using Quellor::Game::GameScenes;
using Tovane::BaseServices::TovaneServices;

bool StepUntil(Engine::Application& app, bool (*condition)(), int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        app.Step();
    }
    return condition();
}

// A player who has won the first level and holds some gold: the next start opens the menu.
void SavePlayer(const std::filesystem::path& dir) {
    Engine::Paths::SetPersistentDataPath(dir.string());
    Engine::ApplicationOptions options;
    options.headless = true;
    Engine::Application app(options);
    GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    StepUntil(app, [] { return Quellor::Game::ExpeditionManager::Instance() != nullptr; }, 600);
    TovaneServices::CurrencyService()->ModifyCurrency("gold", 1234, false);
    TovaneServices::LevelService()->LevelCompleted(true);
    for (int i = 0; i < 30; ++i) app.Step();
    Tovane::BaseServices::Utilities::FileUtilities::Flush();
}

// Made in a child process, so this process still reads the config assets at its first start.
std::filesystem::path SavedPlayer() {
    const auto dir = BenchSupport::DataFolder() / "saved-player";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const pid_t child = ::fork();
    if (child == 0) {
        SavePlayer(dir);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return dir;
}

void ColdStartToMenuFrame(benchmark::State& state) {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    static const std::filesystem::path dir = SavedPlayer();
    Engine::RenderFrame frame;
    for (auto _ : state) {
        Engine::Paths::SetPersistentDataPath(dir.string());
        Engine::ApplicationOptions options;
        options.headless = true;
        auto app = std::make_unique<Engine::Application>(options);
        GameScenes::RegisterAll();
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        if (!StepUntil(*app, [] { return Engine::FindObjectOfType<Quellor::Game::MenuUIController>() != nullptr; }, 120)) {
            state.SkipWithError("the menu never opened");
            break;
        }
        // The menu's first frame: laid out at its end, then collected for the renderer.
        app->Step();
        Engine::RenderFrame::Collect(frame);
        benchmark::DoNotOptimize(frame);
        state.PauseTiming();
        app.reset();
        Tovane::BaseServices::Utilities::FileUtilities::Flush();
        state.ResumeTiming();
    }
}

// The very first start of the process: the config assets are read too.
BENCHMARK(ColdStartToMenuFrame)->Name("BM_ColdStartToMenuFrame/first")->Iterations(1)->Unit(benchmark::kMillisecond);
// Later starts in the same process: the config assets are already loaded.
BENCHMARK(ColdStartToMenuFrame)->Name("BM_ColdStartToMenuFrame/warm")->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

QUELLOR_BENCHMARK_MAIN()
