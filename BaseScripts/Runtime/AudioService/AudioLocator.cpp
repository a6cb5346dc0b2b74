#include "BaseScripts/Runtime/AudioService/AudioLocator.h"

#include "BaseScripts/Runtime/AudioService/AudioService.h"

namespace Tovane::BaseServices::Audio {

namespace {
struct State {
    std::function<IAudioService*()> service;
    std::function<bool()> debugLog;
    AudioService* lastBuilt = nullptr;
};
State& S() {
    static State state;
    return state;
}
} // namespace

IAudioService* AudioLocator::Service() {
    if (S().service) return S().service();
    return S().lastBuilt;
}

AudioServiceInternal* AudioLocator::Manager() {
    IAudioService* service = Service();
    return service != nullptr ? service->InternalInstance() : nullptr;
}

bool AudioLocator::DebugLog() { return S().debugLog ? S().debugLog() : true; }

bool AudioLocator::TimeScaledSounds() {
    IAudioService* service = Service();
    return service == nullptr || service->Settings() == nullptr || service->Settings()->timeScaledSounds;
}

void AudioLocator::SetHooks(std::function<IAudioService*()> service, std::function<bool()> debugLog) {
    S().service = std::move(service);
    S().debugLog = std::move(debugLog);
}

void AudioLocator::ClearHooks() {
    S().service = nullptr;
    S().debugLog = nullptr;
}

void AudioLocator::Built(AudioService* service) { S().lastBuilt = service; }

void AudioLocator::Gone(AudioService* service) {
    if (S().lastBuilt == service) S().lastBuilt = nullptr;
}

} // namespace Tovane::BaseServices::Audio
