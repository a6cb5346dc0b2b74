#include "game/battle/abilities/AbilityEffects.h"

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BoardPlane.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterBoneReferences.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/battle/Projectile.h"
#include "game/battle/abilities/StrikeAbilityPrefabs.h"
#include "game/battle/abilities/SupportAbilityPrefabs.h"
#include "game/battle/abilities/TriggerAbilityPrefabs.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;

void RegisterAbilityPrefabs() {
    SupportAbilityPrefabs::RegisterPrefabs();
    TriggerAbilityPrefabs::RegisterPrefabs();
    StrikeAbilityPrefabs::RegisterPrefabs();
}

std::vector<Engine::Handle<CharacterBase>> HandlesOf(const BaseCharacterManager* roster) {
    return roster != nullptr ? roster->Characters() : std::vector<Engine::Handle<CharacterBase>>{};
}

} // namespace

Engine::PrefabRef AbilityEffects::ReadPrefab(Engine::AssetReader& reader, std::string_view name, bool required) {
    std::string prefabName;
    reader.Optional(name, prefabName);
    if (prefabName.empty()) {
        if (required) reader.Fail(name, "must name a template");
        return nullptr;
    }
    RegisterAbilityPrefabs();
    Engine::PrefabRef prefab = Engine::Prefabs::Find(prefabName);
    if (!prefab) reader.Fail(name, "names no known template '" + prefabName + "'");
    return prefab;
}

GameObject* AbilityEffects::Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                  Engine::Quaternion rotation, Transform* parent) {
    if (!prefab) return nullptr;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService())
        return pool->Spawn(prefab, position, rotation, parent);
    return &prefab->Instantiate(position, rotation, parent);
}

GameObject* AbilityEffects::SpawnTimed(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                       Engine::Quaternion rotation, Transform* parent) {
    GameObject* spawned = Spawn(prefab, position, rotation, parent);
    if (spawned == nullptr) return nullptr;
    const auto* particles = spawned->GetComponent<Engine::ParticleSystem>();
    const float cycle = particles != nullptr ? particles->main.duration : 0.0f;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) pool->Despawn(spawned, cycle);
    else Engine::Destroy(spawned, cycle);
    return spawned;
}

Projectile* AbilityEffects::SpawnProjectile(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                            Engine::Quaternion rotation) {
    GameObject* spawned = Spawn(prefab, position, rotation);
    return spawned != nullptr ? spawned->GetComponent<Projectile>() : nullptr;
}

Transform& AbilityEffects::Bone(const CharacterBase& character, bool head) {
    if (const CharacterCombatController* brain = character.CombatController())
        if (brain->animationController)
            if (const CharacterBoneReferences* bones = brain->animationController->CharacterBoneReferences())
                if (Transform* bone = head ? bones->Head() : bones->Chest()) return *bone;
    return character.transform();
}

void AbilityEffects::Face(CharacterBase& character, const CharacterBase& target) {
    const Engine::Vector3 look = target.transform().position() - character.transform().position();
    if (look.Magnitude() > 0.0f) character.transform().SetRotation(Engine::Quaternion::LookRotation(look));
}

void AbilityEffects::PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound) {
    if (sound == nullptr) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
        audio->PlaySound(sound, static_cast<Transform*>(nullptr), nullptr);
}

void AbilityEffects::StopSoundInstantly(Tovane::BaseServices::Audio::SoundFileObject* sound) {
    if (sound == nullptr) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
        audio->StopSound(sound, static_cast<Transform*>(nullptr), true);
}

void AbilityEffects::PlaySound(const std::string& soundName) {
    if (soundName.empty()) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService()) audio->PlaySound(soundName);
}

void AbilityEffects::PlayAbilitySound(const CharacterBase& caster) {
    if (const CharacterCombatController* brain = caster.CombatController()) PlaySound(brain->AbilitySound);
}

BaseCharacterManager* AbilityEffects::OwnRoster(const CharacterBase& character) {
    if (character.IsFriend()) return GameCharacterManager::Instance();
    return EnemyManager::Instance();
}

BaseCharacterManager* AbilityEffects::OpposingRoster(const CharacterBase& character) {
    if (character.IsFriend()) return EnemyManager::Instance();
    return GameCharacterManager::Instance();
}

std::vector<Engine::Handle<CharacterBase>> AbilityEffects::OwnSide(const CharacterBase& character) {
    return HandlesOf(OwnRoster(character));
}

std::vector<Engine::Handle<CharacterBase>> AbilityEffects::OpposingSide(const CharacterBase& character) {
    return HandlesOf(OpposingRoster(character));
}

float AbilityEffects::CellWidth() {
    if (const GridController* grid = GridController::Instance())
        if (const Engine::BoardPlane* board = grid->Grid()) return board->cellSize;
    return 1.0f;
}

CharacterBase* AbilityEffects::FurthestCharacter(const CharacterBase& caster,
                                                 const std::vector<Engine::Handle<CharacterBase>>& characters) {
    CharacterBase* best = nullptr;
    float bestDistance = 0.0f;
    const Engine::Vector3 here = caster.transform().position();
    for (const auto& handle : characters) {
        CharacterBase* candidate = handle.Get();
        if (candidate == nullptr || candidate->IsDead() || candidate == &caster) continue;
        const float distance = Engine::Vector3::Distance(here, candidate->transform().position());
        if (distance > bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void AbilityEffects::RegisterIfMissing(const char* name, Engine::Prefab::Builder builder) {
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
}

GameObject& AbilityEffects::BuildBurst(const char* name, Transform* parent, float duration, int count, float speed,
                                       float size, Engine::Color color) {
    GameObject& go = GameObject::Create(name, parent);
    auto& particles = go.AddComponent<Engine::ParticleSystem>();
    particles.main.duration = duration;
    particles.main.loop = false;
    particles.main.startLifetime = duration;
    particles.main.startSpeed = speed;
    particles.main.startSize = size;
    particles.main.startColor = color;
    particles.main.maxParticles = count;
    particles.emission.rateOverTime = 0.0f;
    particles.emission.bursts.push_back({0.0f, count});
    return go;
}

void AbilityEffects::AddRing(GameObject& go, float diameter, Engine::Color color) {
    auto& ring = go.AddComponent<Engine::ShapeRenderer>();
    ring.kind = Engine::ShapeKind::Ring;
    ring.size = {diameter, 0.0f, diameter};
    ring.color = color;
}

GameObject& AbilityEffects::BuildShot(const std::string& name, Transform* parent, bool arc, Engine::ShapeKind kind,
                                      Engine::Vector3 size, Engine::Color color) {
    GameObject& go = GameObject::Create(name, parent);
    if (arc) go.AddComponent<ParabolicProjectile>();
    else go.AddComponent<Projectile>();
    auto& shape = go.AddComponent<Engine::ShapeRenderer>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    shape.sortingOffset = 0.5f;
    return go;
}

} // namespace Quellor::Game
