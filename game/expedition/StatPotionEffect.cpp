/*
 * Compares, on each fixed step, the characters inside the radius with the list of those already
 * affected, and gives or takes back modifiers only on a change. Init sizes the area and starts the
 * effect, FixedUpdate tracks entries and exits, and Clear undoes what is left and destroys the
 * object. Give and TakeBack share one key, the potion's unique id, so they have to stay in step.
 */
#include "game/expedition/StatPotionEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/BaseCharacterManager.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

void StatPotionEffect::Init(const PotionData& dropped) {
    BasePotionEffect::Init(dropped);
    // EffectRadius counts in cells. A radius of 2 with cells 1.5 wide gives r = 3, a squared
    // radius of 9 and visuals 6 across.
    const float r = potionData->EffectRadius * AbilityEffects::CellWidth();
    effectRadiusSqrd = r * r;
    // The engine's emitters have no shape module: the particles' size carries the area.
    for (const auto& particles : particleSystems)
        if (particles) particles->main.startSize = 2.0f * r;
    for (const auto& area : areaTransforms)
        if (area) area->SetLocalScale({2.0f * r, 2.0f * r, 2.0f * r});
    ApplyEffect();
}

void StatPotionEffect::Give(CharacterBase& character) const {
    const std::string key = potionData->UniquePotionId();
    Engine::Handle<CharacterBase> alive(&character);
    for (const StatModifier& modifier : potionData->StatModifiers) {
        // Checked before each modifier, so a character destroyed partway through is not touched
        // again.
        if (!alive) return;
        alive->AddStatModifier(key, modifier);
    }
}

void StatPotionEffect::TakeBack(CharacterBase& character) const {
    const std::string key = potionData->UniquePotionId();
    Engine::Handle<CharacterBase> alive(&character);
    for (const StatModifier& modifier : potionData->StatModifiers) {
        if (!alive) return;
        alive->RemoveStatModifier(key, modifier.Id);
    }
}

void StatPotionEffect::FixedUpdate() {
    if (cleared || !potionData) return;
    passedTime += Engine::Time::fixedDeltaTime();
    // Expiry is tested before isEffecting, so the area also ends when its effect is not running.
    if (passedTime >= potionData->EffectDuration) {
        Clear();
        return;
    }
    if (!isEffecting) return;
    // A character destroyed while inside leaves nothing to take back.
    std::erase_if(affectedCharacters, [](const Engine::Handle<CharacterBase>& c) { return !c; });
    const BaseCharacterManager* roster = potionData->doesEffectAllies
                                             ? static_cast<const BaseCharacterManager*>(GameCharacterManager::Instance())
                                             : static_cast<const BaseCharacterManager*>(EnemyManager::Instance());
    if (roster == nullptr) return;
    const Engine::Vector3 centre = transform().position();
    for (CharacterBase* character : roster->LiveCharacters()) {
        // A dead character is neither added nor removed here; one already listed stays until Clear
        // or its destruction.
        if (character->IsDead()) continue;
        const Engine::Vector3 d = character->transform().position() - centre;
        characterDist = d.x * d.x + d.y * d.y + d.z * d.z;
        auto it = std::find_if(affectedCharacters.begin(), affectedCharacters.end(),
                               [character](const auto& c) { return c.Get() == character; });
        // Both sides are squared, which saves the root, and a character exactly on the edge counts
        // as inside.
        const bool inside = characterDist <= effectRadiusSqrd;
        if (inside && it == affectedCharacters.end()) {
            affectedCharacters.emplace_back(character);
            Give(*character);
        } else if (!inside && it != affectedCharacters.end()) {
            affectedCharacters.erase(it);
            TakeBack(*character);
        }
    }
}

void StatPotionEffect::Clear() {
    if (cleared) return;
    // Set before the modifiers are taken back, so a repeated or nested call returns at once. The
    // list is moved out first, so nothing can change it during the loop.
    cleared = true;
    isEffecting = false;
    const std::vector<Engine::Handle<CharacterBase>> affected = std::move(affectedCharacters);
    affectedCharacters.clear();
    if (potionData)
        for (const auto& character : affected)
            if (CharacterBase* live = character.Get()) TakeBack(*live);
    // Areas are plain copies, not pooled ones.
    Engine::Destroy(&gameObject());
}

} // namespace Quellor::Game
