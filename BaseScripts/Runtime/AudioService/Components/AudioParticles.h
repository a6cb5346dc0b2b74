#pragma once
// Plays its sound, following its object, in every frame in which the particle system beside it
// has emitted a new particle (once per frame, not per particle).
#include <vector>

#include "BaseScripts/Runtime/AudioService/Components/BaseAudioFeedback.h"
#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"
#include "engine/particles/ParticleSystem.h"

namespace Tovane::BaseServices::Audio {

class AudioParticles : public BaseAudioFeedback<SoundFileObject> {
public:
    enum class ParticleEvent { ParticleEmitted = 0, ParticleDeath = 1 };

    ParticleEvent playSoundOn = ParticleEvent::ParticleEmitted;

    void PlaySound();
    // The first particle with the most lifetime left, and its age.
    int GetYoungestParticle(int numPartAlive, const std::vector<Engine::ParticleSystem::Particle>& buffer, float& age) const;

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Handle<Engine::ParticleSystem> partSys;
    std::vector<Engine::ParticleSystem::Particle> particles;
    float lowestLifetime = 99;
};

} // namespace Tovane::BaseServices::Audio
