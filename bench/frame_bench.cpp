// The cost of one headless frame with many idle components, of a frame where most components
// sit inactive in a pool, and of raising an event.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "engine/core/Core.h"
#include "engine/events/Event.h"

namespace {

class Idle : public Engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// Overrides no frame stage at all, like most UI and data components.
class Passive : public Engine::Component {};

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

// 100 live updaters among range(0) inactive pooled clones and as many passive components.
void BM_FrameWithInactivePool(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    Engine::SceneManager::Register(0, "Bench", [&](Engine::Scene&) {
        for (int i = 0; i < 100; ++i) Engine::GameObject::Create("live").AddComponent<Idle>();
        for (int i = 0; i < state.range(0); ++i) {
            auto& pooled = Engine::GameObject::Create("pooled");
            pooled.AddComponent<Idle>();
            pooled.SetActive(false);
            Engine::GameObject::Create("passive").AddComponent<Passive>();
        }
    });
    Engine::SceneManager::LoadScene(0);
    app.Step();
    for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWithInactivePool)->Arg(10000);

void BM_EventRaise(benchmark::State& state) {
    Engine::Event<int> event;
    std::vector<Engine::Subscription> subscriptions;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) subscriptions.push_back(event.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(4)->Arg(32);

} // namespace

QUELLOR_BENCHMARK_MAIN()
