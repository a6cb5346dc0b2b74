#include "BaseScripts/Runtime/AudioService/Components/AudioParticles.h"

#include <algorithm>

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "engine/core/GameObject.h"

namespace Tovane::BaseServices::Audio {

void AudioParticles::Awake() {
    partSys = gameObject().GetComponent<Engine::ParticleSystem>();
    if (Engine::ParticleSystem* system = partSys.Get()) particles.reserve(static_cast<std::size_t>(std::max(0, system->main.maxParticles)));
}

void AudioParticles::LateUpdate() {
    Engine::ParticleSystem* system = partSys.Get();
    if (system == nullptr || system->particleCount() == 0) return;
    int alive = system->GetParticles(particles);
    float age = 0.0f;
    GetYoungestParticle(alive, particles, age);
    if (lowestLifetime > age) PlaySound();
    lowestLifetime = age;
}

int AudioParticles::GetYoungestParticle(int numPartAlive, const std::vector<Engine::ParticleSystem::Particle>& buffer, float& age) const {
    int youngest = 0;
    int count = std::min(numPartAlive, static_cast<int>(buffer.size()));
    for (int i = 1; i < count; ++i)
        if (buffer[static_cast<std::size_t>(i)].remainingLifetime > buffer[static_cast<std::size_t>(youngest)].remainingLifetime) youngest = i;
    age = count > 0 ? buffer[static_cast<std::size_t>(youngest)].startLifetime - buffer[static_cast<std::size_t>(youngest)].remainingLifetime
                    : 0.0f;
    return youngest;
}

void AudioParticles::PlaySound() {
    // Both settings sound when a particle is emitted.
    if (IAudioService* service = AudioService::Instance()) service->PlaySound(audio, &transform(), nullptr);
}

} // namespace Tovane::BaseServices::Audio
