#pragma once
// The SDL window (or the offscreen driver's surface when headless): polls SDL events into the
// frame, supplies the wall clock and presents each frame through the registered draw callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

struct SdlWindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Quellor";
    bool offscreen = false; // render without a display (screenshots in CI)
};

class SdlWindowHost : public IApplicationHost {
public:
    // Null, with the SDL error logged, when no window can be opened.
    static std::unique_ptr<SdlWindowHost> Create(const SdlWindowOptions& options);
    ~SdlWindowHost() override;

    void PollInput() override;
    void Render() override;
    double WallClockSeconds() override;

    // Drawing hook: the renderer draws the world and UI into the SDL renderer.
    void SetDrawCallback(std::function<void(SDL_Renderer*)> draw) { drawCallback = std::move(draw); }
    // Extra SDL event handling (the input source); called for every polled event.
    void SetEventCallback(std::function<void(const void* sdlEvent)> handler) { eventCallback = std::move(handler); }

    // Draws the current frame once more and writes it as a PNG; false with the reason logged.
    bool Screenshot(const std::string& path);
    SDL_Renderer* Renderer() const { return renderer; }

private:
    SdlWindowHost() = default;
    bool Capture(const std::string& path);
    void LimitFrameRate();
    std::string pendingScreenshot;
    bool lastScreenshotOk = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::function<void(SDL_Renderer*)> drawCallback;
    std::function<void(const void*)> eventCallback;
    bool offscreen = false;
    bool vsync = false;
    double lastPresent = 0.0;
};

} // namespace Engine
