#pragma once
// Checks once, at start-up, that the cloud backends (sign-in, player database, crash log) can be
// used, and marks the cloud initialised when they can; crash-log lines are written only then.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "game/online/CloudDependencyStatus.h"

namespace Quellor::Game {

class CloudManager : public Engine::Component {
public:
    using DependencyCheck = std::function<Engine::Task<CloudDependencyStatus>()>;

    // The loaded component, looked up in the open scenes when none is cached; null without one.
    static CloudManager* Instance();
    // Replaces the running application's availability check (a test double); null restores the
    // default, which finds the local backends available.
    static void SetDependencyCheck(DependencyCheck check);

    // Runs the check; Available initialises, any other status is logged. An exception of the
    // check fails the task.
    Engine::Task<> Init();
    // True after a passed check: the backends, crash log included, are in use.
    bool App() const { return isInitialized; }
    bool IsInitialized() const { return isInitialized; }

    void OnDestroy() override;

private:
    bool isInitialized = false;
    // Collects the "HANDLED: " lines for the crash reporter while the cloud is initialised.
    std::shared_ptr<Engine::ILogSink> crashReports;
};

} // namespace Quellor::Game
