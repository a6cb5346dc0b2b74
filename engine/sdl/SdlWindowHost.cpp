#include "engine/sdl/SdlWindowHost.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/PngWriter.h"

namespace Engine {

std::unique_ptr<SdlWindowHost> SdlWindowHost::Create(const SdlWindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The software renderer is enough offscreen; it keeps the system's GL stack unloaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL could not start its video: ") + SDL_GetError());
        return nullptr;
    }
    // A display variable that names no display server makes SDL fall back to a driver that draws
    // nowhere; a game that asked for a window then runs headless instead of spinning unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.offscreen && driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Log::Warning(std::string("No display server answered (SDL chose its '") + driver + "' video driver).");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto host = std::unique_ptr<SdlWindowHost>(new SdlWindowHost());
    host->offscreen = options.offscreen;
    Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    host->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, flags);
    if (host->window == nullptr) {
        Log::Error(std::string("SDL could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 rflags = options.offscreen ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    host->renderer = SDL_CreateRenderer(host->window, -1, rflags);
    if (host->renderer == nullptr) host->renderer = SDL_CreateRenderer(host->window, -1, SDL_RENDERER_SOFTWARE);
    if (host->renderer == nullptr) {
        Log::Error(std::string("SDL could not create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(host->renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    host->vsync = SDL_GetRendererInfo(host->renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return host;
}

SdlWindowHost::~SdlWindowHost() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowHost::PollInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) {
            Application::Quit();
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::Current()->SetFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::Current()->SetFocus(false);
        }
        if (eventCallback) eventCallback(&e);
    }
}

void SdlWindowHost::Render() {
    SDL_SetRenderDrawColor(renderer, 24, 28, 38, 255);
    SDL_RenderClear(renderer);
    if (drawCallback) drawCallback(renderer);
    if (!pendingScreenshot.empty()) {
        Capture(pendingScreenshot);
        pendingScreenshot.clear();
    }
    SDL_RenderPresent(renderer);
    LimitFrameRate();
}

void SdlWindowHost::LimitFrameRate() {
    // A window never runs faster than the display: vsync paces the present where the renderer has
    // it; otherwise frames are held to 60 a second.
    if (offscreen || vsync) return;
    constexpr double FrameSeconds = 1.0 / 60.0;
    const double now = WallClockSeconds();
    if (lastPresent > 0.0) {
        const double wait = lastPresent + FrameSeconds - now;
        if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    lastPresent = WallClockSeconds();
}

double SdlWindowHost::WallClockSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlWindowHost::Screenshot(const std::string& path) {
    // The back buffer is undefined after a present: draw the frame again and read it before presenting.
    pendingScreenshot = path;
    lastScreenshotOk = false;
    Render();
    return lastScreenshotOk;
}

bool SdlWindowHost::Capture(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    std::string error;
    if (!WritePng(path, w, h, pixels, error)) {
        Log::Error("Screenshot failed: " + error);
        return false;
    }
    Log::Info("Screenshot saved to " + path);
    lastScreenshotOk = true;
    return true;
}

} // namespace Engine
