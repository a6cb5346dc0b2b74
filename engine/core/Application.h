#pragma once
// The application: owns the world, the task scheduler and the scene state, and runs the frame
// in a fixed order. Headless it advances a virtual 1/60 s per frame; a host (the SDL window)
// supplies input, the wall clock and rendering otherwise.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {

// What a window or a test harness gives the frame loop.
class IApplicationHost {
public:
    virtual ~IApplicationHost() = default;
    virtual void PollInput() {}
    virtual void Render() {}
    // Seconds since some fixed point; only used with a real clock.
    virtual double WallClockSeconds() = 0;
};

// An engine module taking part in the frame (physics, tweens, camera brain, input).
class IEngineSystem {
public:
    virtual ~IEngineSystem() = default;
    // Systems run in ascending order, then in the order they joined (movement before contacts).
    virtual int SystemOrder() const { return 0; }
    virtual void OnInputStage() {}
    virtual void OnFixedStep() {}
    virtual void OnTweenStage() {}
    virtual void OnLateStage() {}
    virtual void OnEndOfFrame() {}
};

struct ApplicationOptions {
    bool headless = true;
    std::uint64_t seed = 12345;
    double headlessFrameSeconds = 1.0 / 60.0;
};

class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application; null when there is none.
    static Application* Current();

    // Runs one frame: input, fixed steps, Update, tasks, tweens, LateUpdate, render, end of frame.
    void Step();
    // Runs frames until Quit or until `quitAfterSeconds` of game time have passed (negative: never).
    void Run(double quitAfterSeconds = -1.0);

    // Asks the loop to stop after this frame; `quitting` is raised once when it stops.
    static void Quit();
    bool IsQuitRequested() const { return quitRequested; }

    bool isHeadless() const { return options.headless; }
    static bool isFocused();
    // Raises focusChanged when the focus really changes.
    void SetFocus(bool focused);

    void SetHost(IApplicationHost* newHost) { host = newHost; }
    IApplicationHost* Host() const { return host; }
    void AddSystem(IEngineSystem* system);
    void RemoveSystem(IEngineSystem* system);

    World& world() { return *worldPtr; }
    // The engine state of this application (systems, registries); dies with it.
    EngineContext& context() { return *contextPtr; }
    Scheduler& scheduler() { return *schedulerPtr; }
    SceneManager::State& sceneState() { return *sceneStatePtr; }
    const ApplicationOptions& Options() const { return options; }

    Event<bool> focusChanged;
    Event<> quitting;

private:
    void RunFixedSteps();
    template <class F>
    void ForSystems(F f);

    ApplicationOptions options;
    std::unique_ptr<EngineContext> contextPtr;
    std::unique_ptr<Scheduler> schedulerPtr;
    std::unique_ptr<World> worldPtr;
    std::unique_ptr<SceneManager::State> sceneStatePtr;
    IApplicationHost* host = nullptr;
    std::vector<IEngineSystem*> systems;
    // The buffer of ForSystems' copy of `systems`, kept so a stage allocates nothing.
    std::vector<IEngineSystem*> systemsScratch;
    bool quitRequested = false;
    bool quitRaised = false;
    bool focused = true;
    double lastWall = -1.0;
    double wallStart = -1.0;
};

} // namespace Engine
