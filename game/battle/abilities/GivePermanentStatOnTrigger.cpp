/*
 * Gathers a growing bonus in statModifiers and puts the new totals on the character each time
 * Activate runs. Modifiers of the current star level merge into the entry with the same stat id or
 * start a new one. The list is not emptied here, so each trigger builds on the ones before it. The
 * explosion is a delayed visual with no part in the stats.
 */
#include "game/battle/abilities/GivePermanentStatOnTrigger.h"

#include <algorithm>
#include <exception>

#include "engine/core/Transform.h"
#include "engine/tween/DOVirtual.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

GivePermanentStatOnTrigger::GivePermanentStatOnTrigger(const GivePermanentStatOnTrigger& other)
    : AbilityKind(other), explosionPrefab(other.explosionPrefab) {}

Engine::Task<void> GivePermanentStatOnTrigger::Activate(CharacterBase& character,
                                                        Engine::CancellationToken cancellationToken) {
    if (character.IsDead() || cancellationToken.IsCancellationRequested()) co_return;
    try {
        const std::string key = UniqueAbilityId();
        for (const StatModifier& m : GetCharacterStatModifiers(character)) {
            auto entry = std::find_if(statModifiers.begin(), statModifiers.end(),
                                      [&](const StatModifier& kept) { return kept.Id == m.Id; });
            if (entry != statModifiers.end()) {
                // Added parts sum up and factors compound: with AddValue 5 and MultValue 1.1, the
                // second trigger brings the entry to 10 and 1.21.
                entry->AddValue += m.AddValue;
                entry->MultValue *= m.MultValue;
            } else {
                statModifiers.emplace_back(m.Id, m.AddValue, m.MultValue);
                // emplace_back may move the storage and invalidates the old end iterator, so entry
                // is taken again to point at the new element for the call below.
                entry = statModifiers.end() - 1;
            }
            // The stat keeps one modifier under this key: the grown entry replaces the last value.
            character.AddStatModifier(key, *entry);
        }
        if (explosionPrefab) {
            Engine::Handle<CharacterBase> owner(&character);
            Engine::PrefabRef prefab = explosionPrefab;
            // The callback captures its own handle and prefab instead of this, so it does not
            // depend on the ability outliving the delay. If the character is gone by then, no
            // explosion appears.
            Engine::DOVirtual::DelayedCall(ExplosionDelaySeconds, [owner, prefab] {
                if (owner)
                    AbilityEffects::SpawnTimed(prefab, owner->transform().position(),
                                                      Engine::Quaternion::Identity());
            });
        }
    } catch (const std::exception& error) {
        LogActivationError("Error activating " + UniqueAbilityId() + " ability: ", error);
    }
}

void GivePermanentStatOnTrigger::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    // Checks the number of entries but not their stats; star levels may name different stats,
    // which then get totals of their own.
    if (CharacterStarStatModifiers.size() != AbilityEffects::StarLevels)
        reader.Fail("CharacterStarStatModifiers", "must hold 4 entries, one per star level");
    explosionPrefab = AbilityEffects::ReadPrefab(reader, "explosionPrefab");
}

} // namespace Quellor::Game
