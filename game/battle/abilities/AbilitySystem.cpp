/*
 * Fills the ability catalogue from the config database on Awake, unless it already holds entries.
 */
#include "game/battle/abilities/AbilitySystem.h"

#include "game/content/ConfigDatabase.h"

namespace Quellor::Game {

void AbilitySystem::Awake() {
    SingletonComponent::Awake();
    if (abilityDatas.Abilities.empty()) abilityDatas.Abilities = ConfigDatabase::Game().GetAbilities();
}

} // namespace Quellor::Game
