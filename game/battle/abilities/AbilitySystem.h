#pragma once
// The battle and menu scenes' ability catalogue and the ability-slot templates the screens use:
// the small slot inside the battle, the big one elsewhere.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

// Every ability asset of the game; a character takes its abilities from its own definition.
struct AbilityDatas {
    std::vector<const BaseAbility*> Abilities;
};

class AbilitySystem : public Engine::SingletonComponent<AbilitySystem> {
public:
    // The slot templates the screens register under these names.
    static constexpr const char* DefaultAbilitySlotPrefab = "ability_slot";
    static constexpr const char* DefaultAbilitySlotBigPrefab = "ability_slot_big";

    AbilityDatas abilityDatas;
    std::string abilitySlotPrefab = DefaultAbilitySlotPrefab;
    std::string abilitySlotBigPrefab = DefaultAbilitySlotBigPrefab;

    const std::string& AbilitySlotPrefab() const { return abilitySlotPrefab; }
    const std::string& AbilitySlotBigPrefab() const { return abilitySlotBigPrefab; }

    void Awake() override;
};

} // namespace Quellor::Game
