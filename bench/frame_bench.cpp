// The cost of one headless frame with many idle components.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

class Idle : public Engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    Engine::SceneManager::Register(0, "Bench", [&](Engine::Scene&) {
        for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("idle").AddComponent<Idle>();
    });
    Engine::SceneManager::LoadScene(0);
    app.Step();
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
