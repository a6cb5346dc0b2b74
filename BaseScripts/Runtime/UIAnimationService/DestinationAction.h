#pragma once
// One fly-to-target burst, stepped by the UI animation service every physics step: particles
// spawn one after another at the start point, drift and spin, home in on the end point (each
// arrival reported), then shrink away and go back to the pool. A burst that cannot go on (a style
// that never arrives, a particle that cannot be measured or made, particles destroyed from
// outside) still reports every arrival it owes and its completion, and ends.
#include <vector>

#include "BaseScripts/Runtime/UIAnimationService/DestinationActionProperties.h"
#include "BaseScripts/Runtime/UIAnimationService/ParticleData.h"

namespace Tovane::BaseServices::PoolServices {
class IPoolService;
}

namespace Tovane::BaseServices::UIAnimator {

class DestinationAction {
public:
    // The properties must name a style (the service fills in its defaults). Particles come from
    // and go back to `pools`; without it the burst ends at its first spawn.
    DestinationAction(DestinationActionProperties properties, PoolServices::IPoolService* pools);
    DestinationAction(const DestinationAction&) = delete;
    DestinationAction& operator=(const DestinationAction&) = delete;

    // One physics step of `dt` seconds; nothing once done.
    void Tick(float dt);
    // Every particle has died (been returned to the pool).
    bool IsDone() const { return numberOfDiedParticles >= actionProperties.particleCount; }

    int numberOfReachedParticles = 0;
    int numberOfDiedParticles = 0;
    int numberOfSpawnedParticles = 0;
    float animationCounter = 0;
    std::vector<ParticleData> spawnedObjects;
    float rotation = 0;
    float particleHeight = -1;
    Engine::Vector3 temp;
    DestinationActionProperties actionProperties;

private:
    void Spawn();
    void StepParticles(float dt);
    void ReportArrival();
    // Ends the burst now: the arrivals still owed are reported and the live particles go back.
    void Finish(const char* why);
    void ReturnToPool(UIParticle& particle);

    // The burst's own copy of its style.
    DestinationActionData data;
    PoolServices::IPoolService* pools;
};

} // namespace Tovane::BaseServices::UIAnimator
