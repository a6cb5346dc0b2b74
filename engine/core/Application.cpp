#include "engine/core/Application.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
Application* currentApp = nullptr;
}

Application::Application(ApplicationOptions opts)
    : options(opts),
      contextPtr(std::make_unique<EngineContext>()),
      schedulerPtr(std::make_unique<Scheduler>()),
      worldPtr(std::make_unique<World>()),
      sceneStatePtr(std::make_unique<SceneManager::State>()) {
    currentApp = this;
    // The clocks start at zero in the new context; the streams take this application's seed.
    Random::InitState(options.seed);
}

Application::~Application() {
    {
        detail::TeardownScope teardown;
        worldPtr->DestroyEverything();
        schedulerPtr->DestroyAll();
    }
    worldPtr.reset();
    schedulerPtr.reset();
    // Systems and registries go last, while this is still the current application.
    contextPtr->DestroyAll();
    if (currentApp == this) currentApp = nullptr;
}

Application* Application::Current() { return currentApp; }

void Application::Quit() {
    if (currentApp != nullptr) currentApp->quitRequested = true;
}

bool Application::isFocused() { return currentApp == nullptr || currentApp->focused; }

void Application::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    focusChanged.Raise(value);
}

void Application::AddSystem(IEngineSystem* system) {
    if (std::find(systems.begin(), systems.end(), system) != systems.end()) return;
    auto at = std::upper_bound(systems.begin(), systems.end(), system,
                               [](IEngineSystem* a, IEngineSystem* b) { return a->SystemOrder() < b->SystemOrder(); });
    systems.insert(at, system);
}

void Application::RemoveSystem(IEngineSystem* system) {
    systems.erase(std::remove(systems.begin(), systems.end(), system), systems.end());
}

template <class F>
void Application::ForSystems(F f) {
    // A copy, as a system may come or go during its stage; a stage run inside another gets its own.
    std::vector<IEngineSystem*> copy = std::move(systemsScratch);
    copy.assign(systems.begin(), systems.end());
    for (IEngineSystem* s : copy) {
        try {
            f(*s);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in an engine system: ") + e.what());
        }
    }
    copy.clear();
    systemsScratch = std::move(copy);
}

void Application::RunFixedSteps() {
    auto& t = Time::S();
    int maxSteps = std::max(1, static_cast<int>(std::ceil(t.maximumDeltaTime / t.fixedDeltaTime)));
    int steps = 0;
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9 && steps < maxSteps) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        worldPtr->RunStarts();
        worldPtr->RunCallbacks(FrameCallback::FixedUpdate);
        ForSystems([](IEngineSystem& s) { s.OnFixedStep(); });
        t.inFixedStep = false;
        ++steps;
    }
    if (steps == maxSteps) t.fixedTime = std::max(t.fixedTime, t.time - t.fixedDeltaTime);
}

void Application::Step() {
    auto& t = Time::S();
    double dt = options.headlessFrameSeconds;
    if (!options.headless && host != nullptr) {
        double wall = host->WallClockSeconds();
        if (lastWall < 0) {
            lastWall = wall;
            wallStart = wall;
        }
        dt = std::min(wall - lastWall, t.maximumDeltaTime);
        if (dt < 0) dt = 0;
        lastWall = wall;
        t.realtime = wall - wallStart;
    }
    t.frameCount += 1;
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.time += t.deltaTime;
    if (options.headless || host == nullptr) t.realtime = t.unscaledTime;

    // 1. input and focus
    if (host != nullptr) host->PollInput();
    ForSystems([](IEngineSystem& s) { s.OnInputStage(); });
    // 2. fixed steps
    RunFixedSteps();
    // 3. Update
    worldPtr->RunStarts();
    worldPtr->RunCallbacks(FrameCallback::Update);
    // 4. task continuations and delayed calls
    schedulerPtr->RunContinuations();
    worldPtr->RunInvokes();
    // 5. tweens
    ForSystems([](IEngineSystem& s) { s.OnTweenStage(); });
    // 6. LateUpdate, camera, render
    worldPtr->RunCallbacks(FrameCallback::LateUpdate);
    ForSystems([](IEngineSystem& s) { s.OnLateStage(); });
    if (host != nullptr) host->Render();
    // 7. end of frame, then deferred destruction
    schedulerPtr->RunEndOfFrame();
    ForSystems([](IEngineSystem& s) { s.OnEndOfFrame(); });
    worldPtr->RunDelayedDestroys();
    worldPtr->FlushDestroyed();
    schedulerPtr->SweepLostOwners();
}

void Application::Run(double quitAfterSeconds) {
    while (!quitRequested) {
        Step();
        if (quitAfterSeconds >= 0 && Time::timeAsDouble() >= quitAfterSeconds) break;
    }
    if (!quitRaised) {
        quitRaised = true;
        quitting.Raise();
    }
}

} // namespace Engine
