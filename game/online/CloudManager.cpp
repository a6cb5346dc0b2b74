/*
 * Puts crash logging behind an awaited availability check. SetDependencyCheck stores a check in
 * state held by the engine context, Init awaits it and on success registers a log sink, and
 * OnDestroy takes that sink out again. Instance uses the same state to cache its scene lookup.
 */
#include "game/online/CloudManager.h"

#include <string>

#include "engine/cloud/CrashReportLogSink.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Quellor::Game {

namespace {

struct CloudManagerState {
    Engine::Handle<CloudManager> cached;
    CloudManager::DependencyCheck check;
};

CloudManagerState& State() { return Engine::EngineContext::Current().Get<CloudManagerState>(); }

// The backends are local files and databases that need nothing installed.
Engine::Task<CloudDependencyStatus> LocalBackendsAvailable() { co_return CloudDependencyStatus::Available; }

} // namespace

CloudManager* CloudManager::Instance() {
    CloudManagerState& state = State();
    // A lookup that finds nothing leaves the handle empty, so a later call searches the scenes
    // again.
    if (!state.cached) state.cached = Engine::FindObjectOfType<CloudManager>();
    return state.cached.Get();
}

void CloudManager::SetDependencyCheck(DependencyCheck check) { State().check = std::move(check); }

Engine::Task<> CloudManager::Init() {
    // Copied into the coroutine, so a SetDependencyCheck call during the wait cannot destroy the
    // function being awaited.
    const DependencyCheck check = State().check ? State().check : DependencyCheck(LocalBackendsAvailable);
    const CloudDependencyStatus status = co_await check();
    if (status == CloudDependencyStatus::Available) {
        isInitialized = true;
        crashReports = std::make_shared<Engine::CrashReportLogSink>();
        Engine::Log::AddSink(crashReports);
        co_return;
    }
    Engine::Log::Error(std::string("Could not resolve all cloud dependencies: ") + ToString(status));
}

void CloudManager::OnDestroy() {
    // Set only by a passed Init, so a component whose check failed has no sink to remove.
    if (crashReports) Engine::Log::RemoveSink(crashReports);
    crashReports = nullptr;
}

} // namespace Quellor::Game
