// A UI tree of 500 elements (20 rows of 12 icons with labels, in layout groups) laid out and drawn
// each iteration: headless through the draw walk only and through the whole draw list, and
// offscreen through the SDL renderer (the icons as emoji pictures when the font is installed).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/RenderFrame.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindowHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawWalk.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

constexpr int Rows = 20;
constexpr int Columns = 12;
constexpr int Elements = Rows * (1 + Columns * 2); // a row, and an icon with its label per column

Engine::RectTransform& Rect(const std::string& name, Engine::Transform* parent) {
    return *Engine::RectTransform::Of(Engine::GameObject::Create<Engine::RectTransform>(name, parent));
}

// Builds the tree in a loaded scene; returns the root to relayout.
Engine::RectTransform* BuildTree() {
    Engine::RectTransform* root = nullptr;
    Engine::SceneManager::Register(0, "Bench", [&](Engine::Scene&) {
        auto& canvasGo = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvasGo.AddComponent<Engine::Canvas>();
        canvasGo.AddComponent<Engine::CanvasScaler>();
        root = Engine::RectTransform::Of(canvasGo);
        canvasGo.AddComponent<Engine::VerticalLayoutGroup>();
        static const char* sprites[] = {"icon_archer", "item_long_sword", "role_magical_dps", "stat_background_red", "circle"};
        for (int r = 0; r < Rows; ++r) {
            auto& row = Rect("row", root);
            row.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
            for (int c = 0; c < Columns; ++c) {
                auto& icon = Rect("icon", &row);
                icon.gameObject().AddComponent<Engine::Image>().SetSprite(sprites[(r + c) % 5]);
                auto& label = Rect("label", &icon);
                label.SetAnchors({0, 0}, {1, 0.4f});
                label.SetSizeDelta({0, 0});
                auto& text = label.gameObject().AddComponent<Engine::Text>();
                text.SetFontSize(18);
                text.SetAlignment(Engine::TextAnchor::MiddleCenter);
                text.SetText("<b>" + std::to_string(r * Columns + c) + "</b> pts");
            }
        }
    });
    Engine::SceneManager::LoadScene(0);
    return root;
}

void BM_UiTreeDrawWalk(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    Engine::RectTransform* root = BuildTree();
    app.Step();
    for (auto _ : state) {
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*root);
        auto items = Engine::UIDrawWalk::Collect();
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * Elements);
}
BENCHMARK(BM_UiTreeDrawWalk);

void BM_UiTreeDrawList(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    Engine::RectTransform* root = BuildTree();
    app.Step();
    Engine::RenderFrame frame;
    for (auto _ : state) {
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*root);
        Engine::RenderFrame::Collect(frame);
        benchmark::DoNotOptimize(frame.commands.data());
    }
    state.SetItemsProcessed(state.iterations() * Elements);
}
BENCHMARK(BM_UiTreeDrawList);

void BM_UiTreeDrawnOffscreen(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Engine::SdlWindowOptions options;
    options.offscreen = true;
    auto host = Engine::SdlWindowHost::Create(options);
    if (!host) {
        state.SkipWithError("the offscreen video driver is not available");
        return;
    }
    auto renderer = Engine::SdlRenderer::Attach(*host);
    Engine::RectTransform* root = BuildTree();
    app.Step();
    host->Render(); // fills the text cache
    for (auto _ : state) {
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*root);
        host->Render();
    }
    state.SetItemsProcessed(state.iterations() * Elements);
    renderer.reset();
}
BENCHMARK(BM_UiTreeDrawnOffscreen)->Unit(benchmark::kMillisecond);

} // namespace

QUELLOR_BENCHMARK_MAIN()
