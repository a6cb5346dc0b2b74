#include "engine/platform/Screen.h"

#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {

struct ScreenState {
    static constexpr ContextSlot Slot = ContextSlot::Screen;
    std::mutex mutex;
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
};

ScreenState& State() { return EngineContext::Current().Get<ScreenState>(); }

} // namespace

int Screen::Width() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.width;
}

int Screen::Height() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.height;
}

void Screen::GetSize(int& width, int& height) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    width = state.width;
    height = state.height;
}

float Screen::Dpi() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.dpi;
}

ScreenOrientation Screen::Orientation() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.width > state.height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Ignoring screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.width = width;
    state.height = height;
}

void Screen::SetDpi(float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0f) {
        Log::Warning("Ignoring screen dpi " + std::to_string(dpi));
        return;
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.dpi = dpi;
}

} // namespace Engine
