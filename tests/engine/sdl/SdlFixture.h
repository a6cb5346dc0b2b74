#pragma once
// An offscreen SDL window (no display needed) with the SDL renderer attached, over the render
// tests' scene helpers; Shoot() renders the frame into a PNG and reads it back.
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/PngReader.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindowHost.h"
#include "tests/engine/render/RenderFixture.h"

namespace SdlTests {

class SdlFixture : public RenderTests::RenderFixture {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The offscreen window's own framebuffer: no GL stack is loaded behind the software renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        RenderFixture::SetUp();
        Engine::SdlWindowOptions options;
        options.offscreen = true;
        host = Engine::SdlWindowHost::Create(options);
        ASSERT_NE(host, nullptr) << "the offscreen video driver must be available";
        App().SetHost(host.get());
    }
    void TearDown() override {
        renderer.reset();
        App().SetHost(nullptr);
        host.reset();
        RenderFixture::TearDown();
    }

    void Attach(const Engine::SdlRendererOptions& options = {}) {
        renderer = Engine::SdlRenderer::Attach(*host, options);
        ASSERT_NE(renderer, nullptr);
    }

    Engine::PngImage Shoot(const std::string& name = "frame.png") {
        std::string path = (DataDir() / name).string();
        Engine::PngImage image;
        EXPECT_TRUE(host->Screenshot(path));
        std::string error;
        EXPECT_TRUE(Engine::ReadPng(path, image, error)) << error;
        return image;
    }

    std::unique_ptr<Engine::SdlWindowHost> host;
    std::unique_ptr<Engine::SdlRenderer> renderer;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// What the window host clears each frame with, before anything is drawn.
inline Engine::Color HostClear() { return {24 / 255.0f, 28 / 255.0f, 38 / 255.0f, 1}; }

inline Rgb ToRgb(Engine::Color c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(Engine::Mathf::Clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

// The pixel at screen coordinates (lower-left origin, as input and layout measure them).
inline Rgb PixelAt(const Engine::PngImage& image, float screenX, float screenY) {
    int x = static_cast<int>(std::floor(screenX));
    int y = image.height - 1 - static_cast<int>(std::floor(screenY));
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {-1, -1, -1};
    const std::uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

#define EXPECT_PIXEL(image, x, y, color)                                                                                     \
    do {                                                                                                                    \
        ::SdlTests::Rgb actual_ = ::SdlTests::PixelAt(image, x, y);                                                         \
        ::SdlTests::Rgb expected_ = ::SdlTests::ToRgb(color);                                                               \
        EXPECT_TRUE(::SdlTests::Near(actual_, expected_))                                                                   \
            << "at (" << (x) << ", " << (y) << "): " << ::SdlTests::Describe(actual_) << " instead of "                     \
            << ::SdlTests::Describe(expected_);                                                                             \
    } while (0)

} // namespace SdlTests
