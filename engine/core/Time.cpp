#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

Time::State& Time::S() { return EngineContext::Current().Get<State>(); }

float Time::deltaTime() {
    const State& s = S(); // looked up once: the game reads the frame's time many times a frame
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(S().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(S().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) { S().fixedDeltaTime = std::max(0.0001, static_cast<double>(seconds)); }
float Time::timeScale() { return static_cast<float>(S().timeScale); }
void Time::SetTimeScale(float scale) { S().timeScale = std::clamp(static_cast<double>(scale), 0.0, 100.0); }
float Time::time() {
    const State& s = S();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
float Time::maximumDeltaTime() { return static_cast<float>(S().maximumDeltaTime); }
int Time::frameCount() { return S().frameCount; }
bool Time::inFixedTimeStep() { return S().inFixedStep; }
double Time::timeAsDouble() { return S().time; }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
void Time::Reset() { S() = State{}; }

} // namespace Engine
