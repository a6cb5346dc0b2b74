/*
 * Gives stat modifiers to allies on cells relative to the owner and records them so they can be
 * taken back. Activate looks up each cell in the owner's own roster, adds the modifiers under
 * UniqueAbilityId and notes ally and stat id in two parallel lists. ResetAbility and ClearAbility
 * both remove what those lists name. The bonus counts at once; the projectile is a visual and
 * carries no modifier.
 */
#include "game/battle/abilities/GiveStatOnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/BaseCharacterManager.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/Projectile.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

// The two record lists start empty, since copied entries would name bonuses that the other object
// gave and has to remove itself.
GiveStatOnTrigger::GiveStatOnTrigger(const GiveStatOnTrigger& other)
    : AbilityKind(other),
      projectilePrefab(other.projectilePrefab),
      explosionPrefab(other.explosionPrefab),
      projectileSound(other.projectileSound) {}

bool GiveStatOnTrigger::GetAllyCharacterOnCordinate(Engine::Vector3Int cell, CharacterBase*& ally) const {
    ally = nullptr;
    // The owner comes from the character member and not from a parameter, so that handle must be
    // set before Activate runs; otherwise no cell yields an ally.
    const CharacterBase* owner = character.Get();
    if (owner == nullptr) return false;
    const BaseCharacterManager* side = AbilityEffects::OwnRoster(*owner);
    return side != nullptr && side->TryGetCharacter(cell, ally);
}

Engine::Task<void> GiveStatOnTrigger::Activate(CharacterBase& owner, Engine::CancellationToken) {
    if (effectingPositions.empty()) co_return;
    const std::string key = UniqueAbilityId();
    const std::vector<StatModifier> modifiers = GetCharacterStatModifiers(owner);
    for (const Engine::Vector3Int& offset : effectingPositions) {
        const Engine::Vector3Int here = owner.Coordinate();
        // With the owner at (3, 2, 0), an offset of (1, 0, 0) looks up (4, 2, 0).
        const Engine::Vector3Int cell{here.x + offset.x, here.y + offset.y, here.z + offset.z};
        CharacterBase* ally = nullptr;
        if (!GetAllyCharacterOnCordinate(cell, ally)) continue;
        for (const StatModifier& m : modifiers) {
            ally->AddStatModifier(key, m);
            // Both lists grow together, one entry per modifier: an ally given two modifiers
            // appears twice, each time beside a different entry of effectedStatIds.
            effectedCharacters.emplace_back(ally);
            effectedStatIds.push_back(m.Id);
            if (projectilePrefab) {
                AbilityEffects::PlaySound(projectileSound);
                LaunchProjectile(owner, *ally);
            }
        }
    }
}

void GiveStatOnTrigger::LaunchProjectile(CharacterBase& owner, CharacterBase& ally) {
    const Engine::Transform& head = AbilityEffects::Bone(owner, true);
    Projectile* projectile =
        AbilityEffects::SpawnProjectile(projectilePrefab, head.position(), owner.transform().rotation());
    if (projectile == nullptr) return;
    Engine::Handle<CharacterBase> target(&ally);
    Engine::PrefabRef explosion = explosionPrefab;
    // The callback runs after the flight, so it holds a handle and its own prefab copy and does
    // not reach back into the ability or the owner.
    projectile->Init(&AbilityEffects::Bone(ally, false), ProjectileFlightSeconds, [target, explosion] {
        if (explosion && target)
            AbilityEffects::SpawnTimed(explosion, target->transform().position(), Engine::Quaternion::Identity());
    });
}

void GiveStatOnTrigger::RemoveGivenModifiers() {
    // This has to be the same key that Activate used, or the removal would not find the modifiers.
    const std::string key = UniqueAbilityId();
    // Taken out first: removing a modifier raises stat handlers that must not see a half-emptied list.
    std::vector<Engine::Handle<CharacterBase>> characters = std::move(effectedCharacters);
    std::vector<std::string> statIds = std::move(effectedStatIds);
    // A moved-from vector is valid but its contents are unspecified, so both lists are cleared
    // before new entries can go in.
    effectedCharacters.clear();
    effectedStatIds.clear();
    for (std::size_t i = 0; i < characters.size() && i < statIds.size(); ++i)
        if (CharacterBase* ally = characters[i].Get()) ally->RemoveStatModifier(key, statIds[i]);
}

void GiveStatOnTrigger::ResetAbility(CharacterBase&) { RemoveGivenModifiers(); }

void GiveStatOnTrigger::ClearAbility(CharacterBase& owner) {
    // The trigger is ended first, because one that fired after the removal would put bonuses back
    // on the allies.
    BaseAbility::ClearAbility(owner);
    RemoveGivenModifiers();
}

void GiveStatOnTrigger::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    if (CharacterStarStatModifiers.size() != AbilityEffects::StarLevels)
        reader.Fail("CharacterStarStatModifiers", "must hold 4 entries, one per star level");
    projectilePrefab = AbilityEffects::ReadPrefab(reader, "projectilePrefab");
    explosionPrefab = AbilityEffects::ReadPrefab(reader, "explosionPrefab");
    reader.Optional("projectileSound", projectileSound);
}

} // namespace Quellor::Game
