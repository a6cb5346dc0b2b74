#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"

#include <algorithm>

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Tovane::BaseServices::Audio {

namespace {
// The running service's channel manager, or null.
AudioServiceInternal* RunningManager() {
    AudioService* service = AudioService::Instance();
    return service != nullptr ? service->InternalInstance() : nullptr;
}
} // namespace

void SoundFileObject::Play(Engine::Transform* target, SoundChannelHelper* channel) {
    if (AudioServiceInternal* manager = RunningManager()) manager->PlaySoundInternal(this, target, channel);
}

void SoundFileObject::Play(Engine::Vector3 position, SoundChannelHelper* channel) {
    if (AudioServiceInternal* manager = RunningManager()) manager->PlaySoundInternal(this, position, channel);
}

float SoundFileObject::GetRandomPitch(const SoundFileObject& asset, bool timeScaledSounds) {
    float p = asset.startingPitch;
    if (!asset.ignoreTimeScale && timeScaledSounds) {
        float scale = Engine::Time::timeScale();
        if (scale == 0.0f) return 0.0f;
        p *= scale;
    }
    if (asset.pitchShift > 0.0f) {
        float r = Engine::Random::Cosmetic().Range(-asset.pitchShift, asset.pitchShift);
        return std::clamp(p + r, 0.0f, 3.0f);
    }
    return p;
}

} // namespace Tovane::BaseServices::Audio
