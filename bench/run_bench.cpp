// A whole campaign level played headless by the scripted player, from the base scene to the run's
// end; reports how many seconds of game time one second of CPU time simulates.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/content/CampaignLevelConfig.h"
#include "game/content/ConfigDatabase.h"
#include "tools/player/HeadlessSession.h"
#include "tools/player/ScriptedPlayer.h"

namespace {

void BM_ScriptedLevel(benchmark::State& state) {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    const auto& levels = Quellor::Game::ConfigDatabase::Game().GetCampaignLevels();
    const auto& level = levels.at(static_cast<std::size_t>(state.range(0)))->LevelData;
    double simulated = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        TestSupport::HeadlessSession session(seed++);
        TestSupport::ScriptedPlayer player(session.App());
        if (!player.Open(&level) || !player.PlayToEnd()) {
            state.SkipWithError(player.Stall().c_str());
            break;
        }
        simulated += Engine::Time::timeAsDouble();
    }
    state.counters["sim_s_per_cpu_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScriptedLevel)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

QUELLOR_BENCHMARK_MAIN()
