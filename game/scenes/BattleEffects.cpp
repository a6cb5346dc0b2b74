#include "game/scenes/BattleEffects.h"

#include <string>

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;

void RegisterHit(const char* name, float duration, int count, float speed, float size, Engine::Color color) {
    AbilityEffects::RegisterIfMissing(name, [=](Transform* parent) -> GameObject& {
        return AbilityEffects::BuildBurst(name, parent, duration, count, speed, size, color);
    });
}

} // namespace

void BattleEffects::RegisterTemplates() {
    // Physical hits spark pale, magical ones violet; a critical hit is bigger and brighter.
    RegisterHit(PhysicalHitParticle, 0.35f, 6, 2.0f, 0.12f, {1.0f, 0.92f, 0.75f, 1.0f});
    RegisterHit(CriticalPhysicalHitParticle, 0.45f, 12, 3.0f, 0.18f, {1.0f, 0.6f, 0.2f, 1.0f});
    RegisterHit(MagicalHitParticle, 0.35f, 6, 2.0f, 0.12f, {0.7f, 0.5f, 1.0f, 1.0f});
    RegisterHit(CriticalMagicalHitParticle, 0.45f, 12, 3.0f, 0.18f, {0.9f, 0.4f, 1.0f, 1.0f});
    // The stun circles over the head until the character hands it back.
    AbilityEffects::RegisterIfMissing(StunParticle, [](Transform* parent) -> GameObject& {
        GameObject& go = GameObject::Create(StunParticle, parent);
        auto& particles = go.AddComponent<Engine::ParticleSystem>();
        particles.main.loop = true;
        particles.main.duration = 1.0f;
        particles.main.startLifetime = 0.6f;
        particles.main.startSpeed = 0.6f;
        particles.main.startSize = 0.14f;
        particles.main.startColor = {1.0f, 0.92f, 0.2f, 1.0f};
        particles.main.maxParticles = 8;
        particles.emission.rateOverTime = 8.0f;
        return go;
    });
}

void BattleEffects::Build(GameCharacterManager& roster, CombatManager& combat) {
    roster.takeDamageParticles.takePhysicalDamageParticle = Engine::Prefabs::Find(PhysicalHitParticle);
    roster.takeDamageParticles.takeCriticPhysicalDamageParticle = Engine::Prefabs::Find(CriticalPhysicalHitParticle);
    roster.takeDamageParticles.takeMagicalDamageParticle = Engine::Prefabs::Find(MagicalHitParticle);
    roster.takeDamageParticles.takeCriticMagicalDamageParticle = Engine::Prefabs::Find(CriticalMagicalHitParticle);
    roster.stunParticle = Engine::Prefabs::Find(StunParticle);

    auto* audio = Tovane::BaseServices::TovaneServices::AudioService();
    if (audio == nullptr || audio->Library() == nullptr) return;
    combat.combatStartSound = audio->Library()->FindSound(CombatStartSound);
    if (combat.combatStartSound == nullptr)
        Engine::Log::Warning(std::string("BattleEffects: no sound '") + CombatStartSound + "' for the fight's start");
}

} // namespace Quellor::Game
