#include "BaseScripts/Runtime/UIAnimationService/DestinationAction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tovane::BaseServices::UIAnimator {

DestinationAction::DestinationAction(DestinationActionProperties properties, PoolServices::IPoolService* poolService)
    : actionProperties(std::move(properties)), data(actionProperties.destinationActionData.value_or(DestinationActionData{})),
      pools(poolService) {}

void DestinationAction::ReturnToPool(UIParticle& particle) {
    if (pools != nullptr) pools->Despawn(&particle, 0);
    else Engine::Destroy(&particle.gameObject());
}

void DestinationAction::ReportArrival() {
    ++numberOfReachedParticles;
    if (actionProperties.onReceivedItem) actionProperties.onReceivedItem();
    if (numberOfReachedParticles == actionProperties.particleCount && actionProperties.onCompleted)
        actionProperties.onCompleted();
}

void DestinationAction::Finish(const char* why) {
    Engine::Log::Warning(std::string("UIAnimationService: a burst ended early: ") + why);
    std::vector<ParticleData> live;
    live.swap(spawnedObjects);
    const int owed = actionProperties.particleCount - numberOfSpawnedParticles;
    numberOfSpawnedParticles = actionProperties.particleCount;
    numberOfDiedParticles = actionProperties.particleCount;
    for (ParticleData& p : live)
        if (UIParticle* particle = p.particle.Get()) ReturnToPool(*particle);
    for (const ParticleData& p : live)
        if (!p.reached) ReportArrival();
    for (int i = 0; i < owed; ++i) ReportArrival();
}

void DestinationAction::Tick(float dt) {
    if (IsDone()) return;
    if (!data.CanFinish()) {
        Finish("its flight style can never reach the target");
        return;
    }
    animationCounter += dt;
    if (animationCounter >= data.spawnDelayFactor * 0.01f && numberOfSpawnedParticles < actionProperties.particleCount) {
        animationCounter = 0;
        Spawn();
        if (IsDone()) return;
    }
    StepParticles(dt);
}

void DestinationAction::Spawn() {
    PoolServices::IPoolService* pool = pools;
    Engine::RectTransform* parent = actionProperties.parent.Get();
    if (pool == nullptr || parent == nullptr) {
        Finish(pool == nullptr ? "there is no pool service" : "its parent is gone");
        return;
    }
    Engine::GameObject* clone = pool->Spawn(actionProperties.prefab);
    UIParticle* particle = clone != nullptr ? clone->GetComponent<UIParticle>() : nullptr;
    if (particle == nullptr) {
        if (clone != nullptr) pool->Despawn(clone, 0);
        // This particle is lost: what it stood for still arrives.
        Engine::Log::Warning("UIAnimationService: a particle could not be made (no template, a full pool or no UIParticle)");
        ++numberOfSpawnedParticles;
        ++numberOfDiedParticles;
        ReportArrival();
        return;
    }
    Engine::Image* image = particle->Image();
    if (image != nullptr && !actionProperties.sprite.empty()) image->SetSprite(actionProperties.sprite);
    Engine::Transform& t = particle->transform();
    t.SetParent(parent, true);
    t.SetLocalScale(Engine::Vector3::Zero());
    t.SetPosition(actionProperties.startPos);
    if (particleHeight < 0) {
        const Engine::RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr;
        particleHeight = rect != nullptr ? rect->rect().height : 0.0f;
    }
    ParticleData p;
    p.particle = particle;
    spawnedObjects.push_back(p);
    ++numberOfSpawnedParticles;
    // Every distance and speed is measured in particle heights; without one nothing could move.
    if (!(particleHeight > 0) || !std::isfinite(particleHeight)) {
        Finish("its particle has no image height to measure by");
        return;
    }
    Engine::RandomStream& random = Engine::Random::Cosmetic();
    spawnedObjects.back().xa = particleHeight * 0.125f * random.Range(data.speedRandX.x, data.speedRandX.y);
    spawnedObjects.back().ya = particleHeight * 0.125f * random.Range(data.speedRandY.x, data.speedRandY.y);
    if (actionProperties.onSpawn) actionProperties.onSpawn();
}

void DestinationAction::StepParticles(float dt) {
    const float speedGain = dt * 0.01f * 60.0f;
    const float damping = std::pow(0.99f, dt * 60.0f);
    const float dampingX = damping * 0.975f;
    const float dampingY = damping * 0.95f;
    const Engine::Vector3 endPos = actionProperties.endPos;

    for (std::size_t i = 0; i < spawnedObjects.size();) {
        ParticleData& p = spawnedObjects[i];
        UIParticle* particle = p.particle.Get();
        if (particle == nullptr) {
            // Destroyed from outside (its parent unloaded, say): it counts as arrived and died.
            const bool owed = !p.reached;
            spawnedObjects.erase(spawnedObjects.begin() + static_cast<std::ptrdiff_t>(i));
            ++numberOfDiedParticles;
            if (owed) ReportArrival();
            continue;
        }
        Engine::Transform& t = particle->transform();
        if (p.moveSpeedFactor < 1) p.moveSpeedFactor = std::min(1.0f, p.moveSpeedFactor + speedGain);

        if (!p.reached || data.bounceBack) {
            Engine::Vector3 position = t.position() + Engine::Vector3(p.xa, p.ya, 0) * (dt * 60.0f);
            t.SetPosition(position);
            const float spin = dt * (p.xa * 100.0f) * 60.0f / particleHeight;
            t.SetRotation(Engine::Quaternion::Euler(0, 0, t.eulerAngles().z + spin));
            p.xa *= dampingX;
            p.ya *= dampingY;
            if (!p.reached) {
                const Engine::Vector3 scale = t.localScale();
                t.SetLocalScale(scale + (data.scale - scale) * 0.2f);
                const float dx = endPos.x - position.x;
                const float dy = endPos.y - position.y;
                rotation = std::atan2(dy, dx);
                // Never past the target: a step longer than the arrival circle could jump over it
                // back and forth for ever.
                const float step = std::min(dt * p.moveSpeedFactor * data.speed * particleHeight * 30.0f,
                                            std::sqrt(dx * dx + dy * dy));
                temp = Engine::Vector3(std::cos(rotation), std::sin(rotation), 0) * step;
                position += temp;
                t.SetPosition(position);
                if (Engine::Vector3::Distance(position, endPos) < particleHeight * 0.5f) {
                    p.reached = true;
                    if (data.bounceBack) {
                        Engine::RandomStream& random = Engine::Random::Cosmetic();
                        p.ya = particleHeight * random.Range(0.05f, 0.1f);
                        p.xa = particleHeight * random.Range(0.0f, 0.125f);
                    }
                    ReportArrival();
                }
                ++i;
                continue;
            }
            t.SetLocalScale(t.localScale() * 0.935f);
        } else {
            t.SetLocalScale(t.localScale() * 0.8f);
            t.SetPosition(Engine::Vector3::Lerp(t.position(), endPos, 0.5f));
        }

        if (t.localScale().x < 0.025f) {
            ++numberOfDiedParticles;
            spawnedObjects.erase(spawnedObjects.begin() + static_cast<std::ptrdiff_t>(i));
            ReturnToPool(*particle);
            continue;
        }
        ++i;
    }
}

} // namespace Tovane::BaseServices::UIAnimator
