#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"

#include <algorithm>

#include "BaseScripts/Runtime/AudioService/AudioLocator.h"
#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Tovane::BaseServices::Audio {

void SoundFileObject::Play(Engine::Transform* target, SoundChannelHelper* channel) {
    if (AudioServiceInternal* manager = AudioLocator::Manager()) manager->PlaySoundInternal(this, target, channel);
}

void SoundFileObject::Play(Engine::Vector3 position, SoundChannelHelper* channel) {
    if (AudioServiceInternal* manager = AudioLocator::Manager()) manager->PlaySoundInternal(this, position, channel);
}

float SoundFileObject::GetRandomPitch(const SoundFileObject& asset) {
    float p = asset.startingPitch;
    if (!asset.ignoreTimeScale && AudioLocator::TimeScaledSounds()) {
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
