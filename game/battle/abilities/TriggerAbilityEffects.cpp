/*
 * Supplies templates, spawning, bone lookup and sounds for ability effects. An asset's template
 * name goes through ReadPrefab, which registers the templates defined here first, and the result
 * can be handed to SpawnTimed for effects or SpawnProjectile for shots. Effects are scheduled for
 * return to the pool as they are spawned, while a projectile is handed over with no such timer.
 * The pool and audio services are looked up at each call and may be absent, since nothing here
 * holds on to them.
 */
#include "game/battle/abilities/TriggerAbilityEffects.h"

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterBoneReferences.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/ConfigReader.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/battle/Projectile.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;

// A one-shot burst: `count` particles at the start of a cycle of `duration` seconds.
GameObject& BuildBurst(const char* name, Transform* parent, float duration, int count, float speed, float size,
                       Engine::Color color) {
    GameObject& go = GameObject::Create(name, parent);
    auto& particles = go.AddComponent<Engine::ParticleSystem>();
    particles.main.duration = duration;
    particles.main.loop = false;
    // The particles live for the whole cycle, so SpawnTimed's return after the same duration does
    // not cut them short: 0.8 seconds for the gold burst.
    particles.main.startLifetime = duration;
    particles.main.startSpeed = speed;
    particles.main.startSize = size;
    particles.main.startColor = color;
    // A cap equal to the count leaves room for the complete burst and, with the rate at zero,
    // nothing more is emitted.
    particles.main.maxParticles = count;
    particles.emission.rateOverTime = 0.0f;
    particles.emission.bursts.push_back({0.0f, count});
    return go;
}

GameObject& BuildProjectile(const char* name, Transform* parent, bool arc, Engine::Vector3 size, Engine::Color color) {
    GameObject& go = GameObject::Create(name, parent);
    // The flag decides the flight component only; the sphere and its look are built the same way
    // for both.
    if (arc) go.AddComponent<ParabolicProjectile>();
    else go.AddComponent<Projectile>();
    auto& shape = go.AddComponent<Engine::ShapeRenderer>();
    shape.kind = Engine::ShapeKind::Sphere;
    shape.size = size;
    shape.color = color;
    shape.sortingOffset = 0.5f;
    return go;
}

void RegisterIfMissing(const char* name, Engine::Prefab::Builder builder) {
    // The check keeps an earlier registration, so repeated calls neither replace a template nor
    // register it twice.
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
}

} // namespace

void TriggerAbilityEffects::RegisterPrefabs() {
    RegisterIfMissing(GoldBurstParticle, [](Transform* parent) -> GameObject& {
        return BuildBurst(GoldBurstParticle, parent, 0.8f, 14, 2.5f, 0.15f, {1.0f, 0.84f, 0.0f, 1.0f});
    });
    RegisterIfMissing(ShieldGainParticle, [](Transform* parent) -> GameObject& {
        GameObject& go = BuildBurst(ShieldGainParticle, parent, 0.8f, 10, 1.0f, 0.25f, {0.55f, 0.8f, 1.0f, 1.0f});
        // The ring shares the object with the burst, so it disappears with it after 0.8 seconds.
        auto& ring = go.AddComponent<Engine::ShapeRenderer>();
        ring.kind = Engine::ShapeKind::Ring;
        ring.size = {1.4f, 0.0f, 1.4f};
        ring.color = {0.55f, 0.8f, 1.0f, 0.8f};
        return go;
    });
    RegisterIfMissing(StatGainExplosion, [](Transform* parent) -> GameObject& {
        return BuildBurst(StatGainExplosion, parent, 0.6f, 12, 3.0f, 0.2f, {0.95f, 0.55f, 0.2f, 1.0f});
    });
    RegisterIfMissing(AttackSpeedBurst, [](Transform* parent) -> GameObject& {
        return BuildBurst(AttackSpeedBurst, parent, 0.7f, 16, 2.0f, 0.12f, {1.0f, 0.3f, 0.2f, 1.0f});
    });
    RegisterIfMissing(StatGiftProjectile, [](Transform* parent) -> GameObject& {
        return BuildProjectile(StatGiftProjectile, parent, true, {0.25f, 0.25f, 0.25f}, {0.95f, 0.75f, 0.3f, 1.0f});
    });
    RegisterIfMissing(AbilityStrikeProjectile, [](Transform* parent) -> GameObject& {
        return BuildProjectile(AbilityStrikeProjectile, parent, false, {0.35f, 0.35f, 0.35f},
                               {0.9f, 0.35f, 0.25f, 1.0f});
    });
}

Engine::PrefabRef TriggerAbilityEffects::ReadPrefab(ConfigReader& reader, std::string_view name) {
    std::string prefabName;
    // An absent field and an empty name both mean no template; the spawn methods accept that null
    // and return null in turn.
    if (!reader.Optional(name, prefabName) || prefabName.empty()) return nullptr;
    // Registration before the check lets an asset name these templates even if nothing has
    // registered them yet.
    RegisterPrefabs();
    if (!Engine::Prefabs::Has(prefabName)) reader.Fail(name, "names no known template '" + prefabName + "'");
    return Engine::Prefabs::Find(prefabName);
}

// The returned object is already scheduled to go back to the pool, so a caller may adjust it but
// should not keep the pointer beyond the cycle.
GameObject* TriggerAbilityEffects::SpawnTimed(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                              Engine::Quaternion rotation, Transform* parent) {
    if (!prefab) return nullptr;
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    // Effects need the pool: without one nothing is spawned, whereas SpawnProjectile falls back to
    // a plain instance.
    if (pool == nullptr) return nullptr;
    GameObject* spawned = pool->Spawn(prefab, position, rotation, parent);
    if (spawned == nullptr) return nullptr;
    const auto* particles = spawned->GetComponent<Engine::ParticleSystem>();
    pool->Despawn(spawned, particles != nullptr ? particles->main.duration : 0.0f);
    return spawned;
}

// The result is null without a template, and also when a plain instance has no Projectile
// component, so callers must check it. Nothing here ends the projectile's life.
Projectile* TriggerAbilityEffects::SpawnProjectile(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                                   Engine::Quaternion rotation) {
    if (!prefab) return nullptr;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService())
        return pool->Spawn<Projectile>(prefab, position, rotation);
    return prefab->Instantiate(position, rotation).GetComponent<Projectile>();
}

// The bone is reached through a chain of pointers that may each be null, and one missing step is
// enough to fall back to the character's own transform.
Transform& TriggerAbilityEffects::Bone(const CharacterBase& character, bool head) {
    if (const CharacterCombatController* brain = character.CombatController())
        if (brain->animationController)
            if (const CharacterBoneReferences* bones = brain->animationController->CharacterBoneReferences())
                if (Transform* bone = head ? bones->Head() : bones->Chest()) return *bone;
    return character.transform();
}

void TriggerAbilityEffects::PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound) {
    // AbilitySoundOf gives null for a character without a controller or a sound, and this check
    // lets that result be passed in directly.
    if (sound == nullptr) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
        audio->PlaySound(sound, static_cast<Transform*>(nullptr), nullptr);
}

void TriggerAbilityEffects::PlaySound(const std::string& soundName) {
    // An empty name means silence, so an optional sound field can be passed on without a test.
    if (soundName.empty()) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService()) audio->PlaySound(soundName);
}

Tovane::BaseServices::Audio::SoundFileObject* TriggerAbilityEffects::AbilitySoundOf(const CharacterBase& character) {
    const CharacterCombatController* brain = character.CombatController();
    return brain != nullptr ? brain->AbilitySound : nullptr;
}

} // namespace Quellor::Game
