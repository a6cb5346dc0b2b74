#include "game/battle/abilities/AbilitySystem.h"

#include "game/battle/ConfigDatabase.h"

namespace Quellor::Game {

Engine::Handle<AbilitySystem> AbilitySystem::instance;

AbilitySystem* AbilitySystem::Instance() { return instance.Get(); }

void AbilitySystem::Awake() {
    instance = this;
    if (abilityDatas.Abilities.empty()) abilityDatas.Abilities = ConfigDatabase::Game().GetAbilities();
}

void AbilitySystem::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

} // namespace Quellor::Game
