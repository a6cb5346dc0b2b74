#pragma once
// The frame clocks. Headless, every frame advances a fixed virtual step; in a window the frame
// clock follows the wall clock, capped. Only the Application writes these values; each
// Application has its own clocks, starting at zero.
#include "engine/core/EngineContext.h"

namespace Engine {

class Time {
public:
    // Scaled seconds of this frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    // Clamped to [0, 100].
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static float maximumDeltaTime();
    static int frameCount();
    static bool inFixedTimeStep();

    static double timeAsDouble();
    static double unscaledTimeAsDouble();

    // Zeroes every clock (a new application).
    static void Reset();

private:
    friend class Application;
    struct State {
        static constexpr ContextSlot Slot = ContextSlot::Clock;
        double deltaTime = 0;
        double unscaledDeltaTime = 0;
        double fixedDeltaTime = 0.02;
        double timeScale = 1;
        double time = 0;
        double unscaledTime = 0;
        double fixedTime = 0;
        double realtime = 0;
        double maximumDeltaTime = 1.0 / 3.0;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State& S();
};

} // namespace Engine
