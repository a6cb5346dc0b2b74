/*
 * Builds named templates and carries out steps that abilities have in common, from reading an
 * asset field to cleaning up a spawned effect. ReadPrefab registers the templates before it looks
 * a name up, and Spawn later makes a copy from the pool service or, without one, by plain
 * instantiation. SpawnTimed asks for the same service again to dispose of that copy in the
 * matching way. The side queries read the two roster singletons and return lists of handles, which
 * FurthestCharacter can filter. Missing services, rosters, bones or grids lead to a fallback or to
 * nothing rather than an error.
 */
#include "game/battle/abilities/SupportAbilityEffects.h"

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BoardPlane.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterBoneReferences.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/CollidableProjectile.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/expedition/EnemyManager.h"
#include "game/expedition/GridController.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;

// A one-shot burst of `count` particles at the start of a cycle of `duration` seconds.
GameObject& BuildBurst(const char* name, Transform* parent, float duration, int count, float speed, float size,
                       Engine::Color color) {
    GameObject& go = GameObject::Create(name, parent);
    auto& particles = go.AddComponent<Engine::ParticleSystem>();
    particles.main.duration = duration;
    particles.main.loop = false;
    // Lifetime equals the cycle, so particles born at time 0 end with it, which is when SpawnTimed
    // gives the object up.
    particles.main.startLifetime = duration;
    particles.main.startSpeed = speed;
    particles.main.startSize = size;
    particles.main.startColor = color;
    // The cap equals the burst size, so the whole burst fits; with a rate of zero, no other
    // particles are emitted.
    particles.main.maxParticles = count;
    particles.emission.rateOverTime = 0.0f;
    particles.emission.bursts.push_back({0.0f, count});
    return go;
}

GameObject& BuildArc(const char* name, Transform* parent, Engine::ShapeKind kind, Engine::Vector3 size,
                     Engine::Color color) {
    GameObject& go = GameObject::Create(name, parent);
    go.AddComponent<ParabolicProjectile>();
    auto& shape = go.AddComponent<Engine::ShapeRenderer>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    shape.sortingOffset = 0.5f;
    return go;
}

// A piercing bolt: its trigger sphere finds the opponents it passes through.
GameObject& BuildPiercing(const char* name, Transform* parent, Engine::Vector3 size, Engine::Color color) {
    GameObject& go = GameObject::Create(name, parent);
    auto& trigger = go.AddComponent<Engine::SphereCollider>();
    trigger.isTrigger = true;
    // The radius is fixed and does not follow the size argument: a longer or wider box looks
    // different but has the same trigger.
    trigger.radius = 0.35f;
    go.AddComponent<CollidableProjectile>();
    auto& shape = go.AddComponent<Engine::ShapeRenderer>();
    shape.kind = Engine::ShapeKind::Box;
    shape.size = size;
    shape.color = color;
    shape.sortingOffset = 0.5f;
    return go;
}

// The first registration of a name stays; a later builder for it is dropped. That is what lets
// RegisterPrefabs run again whenever ReadPrefab looks up a name.
void RegisterIfMissing(const char* name, Engine::Prefab::Builder builder) {
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
}

// A manager that does not exist counts as a side without characters, so callers need no null
// check.
std::vector<Engine::Handle<CharacterBase>> HandlesOf(const BaseCharacterManager* roster) {
    return roster != nullptr ? roster->Characters() : std::vector<Engine::Handle<CharacterBase>>{};
}

} // namespace

// Each template uses one constant both as its registration key and as the object's name. The
// builders capture nothing, so they can run long after this method has returned.
void SupportAbilityEffects::RegisterPrefabs() {
    RegisterIfMissing(ShieldCastParticle, [](Transform* parent) -> GameObject& {
        GameObject& go = BuildBurst(ShieldCastParticle, parent, 0.9f, 18, 2.0f, 0.2f, {0.6f, 0.8f, 1.0f, 1.0f});
        auto& ring = go.AddComponent<Engine::ShapeRenderer>();
        ring.kind = Engine::ShapeKind::Ring;
        ring.size = {2.5f, 0.0f, 2.5f};
        ring.color = {0.6f, 0.8f, 1.0f, 0.7f};
        return go;
    });
    RegisterIfMissing(ShieldDropProjectile, [](Transform* parent) -> GameObject& {
        return BuildArc(ShieldDropProjectile, parent, Engine::ShapeKind::Box, {0.3f, 0.3f, 0.08f},
                        {0.65f, 0.85f, 1.0f, 1.0f});
    });
    RegisterIfMissing(ShieldDropExplosion, [](Transform* parent) -> GameObject& {
        return BuildBurst(ShieldDropExplosion, parent, 0.6f, 10, 1.5f, 0.18f, {0.65f, 0.85f, 1.0f, 1.0f});
    });
    RegisterIfMissing(HealSeedProjectile, [](Transform* parent) -> GameObject& {
        return BuildArc(HealSeedProjectile, parent, Engine::ShapeKind::Sphere, {0.3f, 0.3f, 0.3f},
                        {0.35f, 0.95f, 0.4f, 1.0f});
    });
    RegisterIfMissing(StunBoltProjectile, [](Transform* parent) -> GameObject& {
        return BuildArc(StunBoltProjectile, parent, Engine::ShapeKind::Sphere, {0.32f, 0.32f, 0.32f},
                        {1.0f, 0.9f, 0.3f, 1.0f});
    });
    RegisterIfMissing(BigArrowProjectile, [](Transform* parent) -> GameObject& {
        return BuildPiercing(BigArrowProjectile, parent, {0.16f, 0.16f, 1.1f}, {0.9f, 0.75f, 0.45f, 1.0f});
    });
    RegisterIfMissing(HexBoltProjectile, [](Transform* parent) -> GameObject& {
        return BuildPiercing(HexBoltProjectile, parent, {0.3f, 0.3f, 0.7f}, {0.55f, 0.25f, 0.8f, 1.0f});
    });
    RegisterIfMissing(ThunderClapParticle, [](Transform* parent) -> GameObject& {
        GameObject& go = BuildBurst(ThunderClapParticle, parent, 0.7f, 24, 4.0f, 0.2f, {1.0f, 0.95f, 0.4f, 1.0f});
        auto& ring = go.AddComponent<Engine::ShapeRenderer>();
        ring.kind = Engine::ShapeKind::Ring;
        ring.size = {3.0f, 0.0f, 3.0f};
        ring.color = {1.0f, 0.95f, 0.4f, 0.8f};
        return go;
    });
}

Engine::PrefabRef SupportAbilityEffects::ReadPrefab(ConfigReader& reader, std::string_view name, bool required) {
    std::string prefabName;
    // An absent field leaves the string empty, so absent and empty text take the same path.
    reader.Optional(name, prefabName);
    if (prefabName.empty()) {
        if (required) reader.Fail(name, "must name a template");
        return nullptr;
    }
    // Registering here makes the lookup independent of whether other code has already registered
    // the templates.
    RegisterPrefabs();
    if (!Engine::Prefabs::Has(prefabName)) reader.Fail(name, "names no known template '" + prefabName + "'");
    return Engine::Prefabs::Find(prefabName);
}

void SupportAbilityEffects::ReadStarTable(ConfigReader& reader, std::string_view name, std::vector<float>& out,
                                          float min, float max) {
    reader.Required(name, out);
    // The count must be exactly four; a shorter table would leave a star level without a value.
    if (out.size() != StarLevels)
        reader.Fail(name, "must hold " + std::to_string(StarLevels) + " entries, one per star level");
    // The test is a negated range check so that NaN, which fails both comparisons, is refused too.
    // With bounds 0 and 10, the table 1, 2, 12, 3 is reported at index 2.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!(out[i] >= min && out[i] <= max))
            reader.FailAt(name, i, "must lie between " + std::to_string(min) + " and " + std::to_string(max));
}

GameObject* SupportAbilityEffects::Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                         Engine::Quaternion rotation) {
    if (!prefab) return nullptr;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService())
        return pool->Spawn(prefab, position, rotation, nullptr);
    return &prefab->Instantiate(position, rotation);
}

void SupportAbilityEffects::SpawnTimed(const Engine::PrefabRef& prefab, Engine::Vector3 position) {
    GameObject* spawned = Spawn(prefab, position, Engine::Quaternion::Identity());
    if (spawned == nullptr) return;
    const auto* particles = spawned->GetComponent<Engine::ParticleSystem>();
    // Without a particle system there is no cycle to wait for, so the delay is zero. A thunder
    // clap stays for its 0.7 seconds.
    const float cycle = particles != nullptr ? particles->main.duration : 0.0f;
    // The choice must match the one in Spawn: a pooled object goes back to the pool, and a plain
    // instance is destroyed.
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) pool->Despawn(spawned, cycle);
    else Engine::Destroy(spawned, cycle);
}

// Each link from controller to animation controller to bone references to bone may be missing. The
// first gap ends the search and the character's own transform is returned, so callers can use the
// reference without a check.
Transform& SupportAbilityEffects::Bone(const CharacterBase& character, bool head) {
    if (const CharacterCombatController* brain = character.CombatController())
        if (brain->animationController)
            if (const CharacterBoneReferences* bones = brain->animationController->CharacterBoneReferences())
                if (Transform* bone = head ? bones->Head() : bones->Chest()) return *bone;
    return character.transform();
}

void SupportAbilityEffects::PlayAbilitySound(const CharacterBase& caster) {
    const CharacterCombatController* brain = caster.CombatController();
    if (brain == nullptr || brain->AbilitySound == nullptr) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
        audio->PlaySound(brain->AbilitySound, static_cast<Transform*>(nullptr), nullptr);
}

void SupportAbilityEffects::Face(CharacterBase& character, const CharacterBase& target) {
    const Engine::Vector3 look = target.transform().position() - character.transform().position();
    // Two equal positions give a zero vector, which has no direction to build a rotation from.
    if (look.Magnitude() > 0.0f) character.transform().SetRotation(Engine::Quaternion::LookRotation(look));
}

std::vector<Engine::Handle<CharacterBase>> SupportAbilityEffects::OwnSide(const CharacterBase& character) {
    if (character.IsFriend()) return HandlesOf(GameCharacterManager::Instance());
    return HandlesOf(EnemyManager::Instance());
}

// Mirror of OwnSide: a friend's opponents are in EnemyManager and an enemy's in
// GameCharacterManager. The result is a separate list, so a cast can go through it while the
// roster changes.
std::vector<Engine::Handle<CharacterBase>> SupportAbilityEffects::OpposingSide(const CharacterBase& character) {
    if (character.IsFriend()) return HandlesOf(EnemyManager::Instance());
    return HandlesOf(GameCharacterManager::Instance());
}

float SupportAbilityEffects::CellWidth() {
    if (const GridController* grid = GridController::Instance())
        if (const Engine::BoardPlane* board = grid->Grid()) return board->cellSize;
    return 1.0f;
}

CharacterBase* SupportAbilityEffects::FurthestCharacter(const CharacterBase& caster,
                                                        const std::vector<Engine::Handle<CharacterBase>>& characters) {
    CharacterBase* best = nullptr;
    float bestDistance = 0.0f;
    const Engine::Vector3 here = caster.transform().position();
    for (const auto& handle : characters) {
        CharacterBase* candidate = handle.Get();
        // The caster is left out explicitly because a list of its own side can be passed in as
        // well.
        if (candidate == nullptr || candidate->IsDead() || candidate == &caster) continue;
        const float distance = Engine::Vector3::Distance(here, candidate->transform().position());
        // Starting from 0 with a strict comparison gives both limits: for distances 3, 5 and 5 the
        // second character wins, the equal third does not replace it, and a distance of 0 never
        // passes.
        if (distance > bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Quellor::Game
