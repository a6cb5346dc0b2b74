#pragma once
// The audio code's reads of the service locator: the running audio service and the locator's
// `debugLog`. The locator links this library, not the other way round, so it hands them over
// when it starts:
//   AudioLocator::SetHooks([] { return <the locator's audio service>; }, [] { return <its debugLog>; });
// Until then the service is the last audio service built that still exists, and debugLog is on
// (its default).
#include <functional>

namespace Tovane::BaseServices::Audio {

class IAudioService;
class AudioService;
class AudioServiceInternal;

class AudioLocator {
public:
    static IAudioService* Service();
    // The running service's channel manager, or null.
    static AudioServiceInternal* Manager();
    static bool DebugLog();
    // The running service's `timeScaledSounds`; on (its default) without a service.
    static bool TimeScaledSounds();

    static void SetHooks(std::function<IAudioService*()> service, std::function<bool()> debugLog);
    static void ClearHooks();

private:
    friend class AudioService;
    static void Built(AudioService* service);
    static void Gone(AudioService* service);
};

} // namespace Tovane::BaseServices::Audio
