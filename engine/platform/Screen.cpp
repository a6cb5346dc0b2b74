#include "engine/platform/Screen.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {

struct ScreenState {
    static constexpr ContextSlot Slot = ContextSlot::Screen;
    std::mutex mutex;
    // Width and height packed in one word: every canvas reads them each frame, without the lock.
    std::atomic<std::uint64_t> size = Pack(Screen::DefaultWidth, Screen::DefaultHeight);
    float dpi = Screen::DefaultDpi;

    static std::uint64_t Pack(int width, int height) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32 | static_cast<std::uint32_t>(height);
    }
    void Read(int& width, int& height) const {
        const std::uint64_t both = size.load();
        width = static_cast<int>(static_cast<std::uint32_t>(both >> 32));
        height = static_cast<int>(static_cast<std::uint32_t>(both));
    }
};

ScreenState& State() { return EngineContext::Current().Get<ScreenState>(); }

} // namespace

int Screen::Width() {
    int width = 0, height = 0;
    State().Read(width, height);
    return width;
}

int Screen::Height() {
    int width = 0, height = 0;
    State().Read(width, height);
    return height;
}

void Screen::GetSize(int& width, int& height) { State().Read(width, height); }

float Screen::Dpi() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.dpi;
}

ScreenOrientation Screen::Orientation() {
    int width = 0, height = 0;
    State().Read(width, height);
    return width > height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Ignoring screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    State().size.store(ScreenState::Pack(width, height));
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
