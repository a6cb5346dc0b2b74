#include "game/battle/abilities/StrikeAbilityPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/battle/abilities/LineRendererProjectile.h"

namespace Quellor::Game {

namespace {

Engine::GameObject& BuildBeamHit(Engine::Transform* parent);

// The glow's template of the current Application: the database's ability assets are read once a
// process, so a later Application (a tool playing many seeds) may not have it registered yet.
Engine::PrefabRef HitTemplate() {
    if (Engine::Prefabs::Has(StrikeAbilityPrefabs::DarkChannelHit)) return Engine::Prefabs::Find(StrikeAbilityPrefabs::DarkChannelHit);
    return Engine::Prefabs::Register(StrikeAbilityPrefabs::DarkChannelHit, BuildBeamHit);
}

Engine::GameObject& BuildBeam(Engine::Transform* parent) {
    Engine::GameObject& go = Engine::GameObject::Create(StrikeAbilityPrefabs::DarkChannelBeam, parent);
    auto& line = go.AddComponent<Engine::LineRenderer>();
    line.startWidth = 0.18f;
    line.endWidth = 0.08f;
    line.startColor = {0.55f, 0.2f, 0.85f, 1.0f};
    line.endColor = {0.85f, 0.45f, 1.0f, 0.9f};
    auto& beam = go.AddComponent<LineRendererProjectile>();
    beam.lineRenderer = &line;
    beam.hitParticle = HitTemplate();
    return go;
}

// A looping glow at the beam's end; the beam hands it back when it is cleared.
Engine::GameObject& BuildBeamHit(Engine::Transform* parent) {
    Engine::GameObject& go = Engine::GameObject::Create(StrikeAbilityPrefabs::DarkChannelHit, parent);
    auto& particles = go.AddComponent<Engine::ParticleSystem>();
    particles.main.duration = 0.5f;
    particles.main.startLifetime = 0.35f;
    particles.main.startSpeed = 1.0f;
    particles.main.startSize = 0.15f;
    particles.main.startColor = {0.8f, 0.4f, 1.0f, 1.0f};
    particles.main.maxParticles = 40;
    particles.emission.rateOverTime = 30.0f;
    auto& shape = go.AddComponent<Engine::ShapeRenderer>();
    shape.kind = Engine::ShapeKind::Sphere;
    shape.size = {0.35f, 0.35f, 0.35f};
    shape.color = {0.75f, 0.35f, 1.0f, 0.8f};
    shape.sortingOffset = 0.5f;
    return go;
}

// One burst; its main duration is how long the summoner keeps it before handing it back.
Engine::GameObject& BuildSummonBurst(Engine::Transform* parent) {
    Engine::GameObject& go = Engine::GameObject::Create(StrikeAbilityPrefabs::SummonBurst, parent);
    auto& particles = go.AddComponent<Engine::ParticleSystem>();
    particles.main.duration = 0.8f;
    particles.main.loop = false;
    particles.main.startLifetime = 0.6f;
    particles.main.startSpeed = 2.0f;
    particles.main.startSize = 0.2f;
    particles.main.startColor = {0.55f, 0.85f, 0.4f, 1.0f};
    particles.main.maxParticles = 60;
    particles.emission.rateOverTime = 0.0f;
    particles.emission.bursts.push_back({0.0f, 30});
    return go;
}

} // namespace

void StrikeAbilityPrefabs::RegisterPrefabs() {
    AbilityEffects::RegisterIfMissing(DarkChannelHit, BuildBeamHit);
    AbilityEffects::RegisterIfMissing(DarkChannelBeam, BuildBeam);
    AbilityEffects::RegisterIfMissing(SummonBurst, BuildSummonBurst);
}

} // namespace Quellor::Game
