// The cost of one headless frame with many live tweens: float values and transform moves.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweening.h"

namespace {

void BM_FrameWithLiveTweens(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const int count = static_cast<int>(state.range(0));
    Engine::Application app;
    std::vector<float> values(static_cast<std::size_t>(count / 2));
    Engine::SceneManager::Register(0, "Bench", [&](Engine::Scene&) {
        for (int i = 0; i < count - count / 2; ++i) {
            auto& go = Engine::GameObject::Create("mover");
            Engine::DOMove(go.transform(), {10, 0, static_cast<float>(i)}, 2.0f)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetEase(Engine::Ease::InOutSine);
        }
    });
    Engine::SceneManager::LoadScene(0);
    for (float& v : values)
        Engine::DOTween::To<float>([&v] { return v; }, [&v](float n) { v = n; }, 1.0f, 1.5f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    app.Step();
    for (auto _ : state) {
        app.Step();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithLiveTweens)->Arg(2000);

} // namespace

QUELLOR_BENCHMARK_MAIN()
