#include "engine/cloud/LocalAdService.h"

#include "engine/core/Log.h"

namespace Engine {

LocalAdService::LocalAdService(const AdSettings& settings, bool initializeAtOnce) {
    controls->videoSeconds = settings.videoSeconds;
    if (initializeAtOnce) CompleteInitialization(true, "{mediation: local, testMode: false}");
}

void LocalAdService::ValidateIntegration() { Log::Info(std::string(ServiceName) + ": integration is complete"); }

void LocalAdService::LaunchTestSuite() { Log::Info(std::string(ServiceName) + ": test suite: every ad unit is served locally"); }

void LocalAdService::SetInitializationHandlers(InitializationSucceeded succeeded, InitializationFailed failed) {
    std::lock_guard lock(mutex);
    onSucceeded = std::move(succeeded);
    onFailed = std::move(failed);
    if (outcome) DeliverOutcomeLocked();
}

void LocalAdService::SetImpressionHandler(ImpressionDataReady handler) {
    std::lock_guard lock(controls->impressionMutex);
    controls->onImpression = std::move(handler);
}

void LocalAdService::CompleteInitialization(bool succeeded, const std::string& text) {
    std::lock_guard lock(mutex);
    if (outcome) return;
    outcome.emplace(succeeded, text);
    DeliverOutcomeLocked();
}

void LocalAdService::DeliverOutcomeLocked() {
    const auto [succeeded, text] = *outcome;
    if (succeeded && onSucceeded)
        thread->Post([handler = onSucceeded, text = text] { handler(text); });
    else if (!succeeded && onFailed)
        thread->Post([handler = onFailed, text = text] { handler(text); });
}

std::shared_ptr<IAdUnit> LocalAdService::CreateAd(AdFormat format, const std::string& adUnitId) {
    return std::make_shared<LocalAdUnit>(format, adUnitId, thread, controls);
}

} // namespace Engine
