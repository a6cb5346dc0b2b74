// The cost of one headless presentation frame: 2,000 live tweens (UI fades, anchored moves,
// scales and plain values) and a UI tree of 500 elements in layout groups laid out again every
// frame, as the renderer's walk asks before it draws.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawWalk.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

constexpr int Rows = 25;
constexpr int CellsPerRow = 19; // 25 rows + 25 x 19 cells = 500 elements

// The cells are borrowed pointers to components the scene owns. The values are written by tweens
// through references to the elements, so the vector must not grow once those tweens exist.
struct PresentationScene {
    std::vector<Engine::LayoutElement*> cells;
    std::vector<float> values;
};

// Nests a column of rows under the canvas, with the cells inside each row. A cell's changed width
// can therefore affect its row and, above it, the column. StartTweens later uses the collected
// cells and finds the rows' groups by type.
void BuildUi(PresentationScene& scene) {
    auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    auto& column = canvasObject.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(2);
    for (int r = 0; r < Rows; ++r) {
        auto& row = Engine::GameObject::Create<Engine::RectTransform>("Row", &canvasObject.transform());
        row.AddComponent<Engine::HorizontalLayoutGroup>().SetSpacing(1);
        row.AddComponent<Engine::CanvasGroup>();
        for (int c = 0; c < CellsPerRow; ++c) {
            auto& cell = Engine::GameObject::Create<Engine::RectTransform>("Cell", &row.transform());
            // Columns 0, 4, 8, 12 and 16 hold text and the other 14 hold images, which makes 125
            // texts and 350 images in the whole tree.
            if (c % 4 == 0) cell.AddComponent<Engine::Text>().SetText("x" + std::to_string(c));
            else cell.AddComponent<Engine::Image>();
            auto& element = cell.AddComponent<Engine::LayoutElement>();
            // The starting point of the width tween, which swings between 20 and 28.
            element.SetPreferredWidth(20);
            element.SetPreferredHeight(30);
            scene.cells.push_back(&element);
        }
    }
}

// Spends the count in order. With 2,000 that is 475 widths, 25 fades and 475 scales, 975 in all,
// leaving 1,025 plain values. Every tween loops without end, so the load does not shrink during
// the measurement.
void StartTweens(PresentationScene& scene, int count) {
    int started = 0;
    // UI tweens on the tree: widths that move the layout, fades of the rows' groups, scales.
    for (std::size_t i = 0; i < scene.cells.size() && started < count; ++i, ++started) {
        Engine::LayoutElement* element = scene.cells[i];
        // Durations grow from 1.0 to about 1.47 seconds across the cells, so the widths drift
        // apart instead of turning together. The lambdas copy the pointer because the local
        // variable ends with each pass.
        Engine::DOTween::To<float>(
            *element, [element] { return element->preferredWidth(); }, [element](float w) { element->SetPreferredWidth(w); },
            28.0f, 1.0f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto* group : Engine::FindObjectsOfType<Engine::CanvasGroup>()) {
        if (started++ >= count) break;
        Engine::DOTween::To<float>(
            *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.2f, 0.8f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine);
    }
    for (std::size_t i = 0; i < scene.cells.size() && started < count; ++i, ++started)
        Engine::DOScale(scene.cells[i]->transform(), 1.1f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo);
    // Sized once before the next loop takes references to the elements; a later reallocation would
    // leave the tweens with dangling ones.
    scene.values.resize(static_cast<std::size_t>(count - started));
    // Capturing v by reference binds to the vector's element, not to the loop variable, so it
    // stays valid after the loop.
    for (float& v : scene.values)
        Engine::DOTween::To<float>([&v] { return v; }, [&v](float n) { v = n; }, 1.0f, 1.5f).SetLoops(-1, Engine::LoopType::Yoyo);
}

void BM_PresentationFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    PresentationScene scene;
    Engine::SceneManager::Register(0, "Bench", [&](Engine::Scene&) { BuildUi(scene); });
    Engine::SceneManager::LoadScene(0);
    // Needs the scene to be loaded, since it works on the cells and canvas groups that BuildUi
    // created.
    StartTweens(scene, static_cast<int>(state.range(0)));
    app.Step();
    // Together with the step above, this does the first layout of the whole tree before the timing
    // starts.
    Engine::Canvas::ForceUpdateCanvases();
    for (auto _ : state) {
        app.Step();
        // Follows the step because the width tweens have just changed the preferred sizes, so each
        // pass has layout work to do.
        Engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(scene.values.data());
    }
    // Read after the loop, so the report shows how many tweens were still playing at the end.
    state.counters["tweens"] = static_cast<double>(Engine::DOTween::TotalPlayingTweens());
    // Counts tweens, not frames: each pass adds 2,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PresentationFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same frame plus the draw list the renderer walks (the drawing itself is the renderer's).
void BM_PresentationFrameWithDrawList(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    PresentationScene scene;
    Engine::SceneManager::Register(0, "Bench", [&](Engine::Scene&) { BuildUi(scene); });
    Engine::SceneManager::LoadScene(0);
    StartTweens(scene, static_cast<int>(state.range(0)));
    app.Step();
    std::size_t items = 0;
    for (auto _ : state) {
        app.Step();
        // Takes the place of the ForceUpdateCanvases call in BM_PresentationFrame. Only the size
        // of the list is kept, so building and releasing the list both fall inside the timed pass.
        items = Engine::UIDrawWalk::Collect().size();
        benchmark::DoNotOptimize(items);
    }
    // The size of the last frame's list, not a sum over all frames.
    state.counters["drawItems"] = static_cast<double>(items);
}
BENCHMARK(BM_PresentationFrameWithDrawList)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

QUELLOR_BENCHMARK_MAIN()
