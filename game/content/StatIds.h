#pragma once
// The ids by which every part of the game names a stat (items, potions, power-ups, abilities,
// stat panels, the run save), in the order the stat panels and authoring choices list them.
#include <string>
#include <string_view>
#include <vector>

namespace Quellor::Game {

class StatIds {
public:
    static constexpr std::string_view MaxHealth = "max_health";
    static constexpr std::string_view HealthRegen = "health_regen";
    static constexpr std::string_view MaxMana = "max_mana";
    static constexpr std::string_view ManaRegen = "mana_regen";
    static constexpr std::string_view PhysycalDamage = "physical_damage";
    static constexpr std::string_view MagicalDamage = "magical_damage";
    static constexpr std::string_view Armor = "armor";
    static constexpr std::string_view MagicArmor = "magic_armor";
    static constexpr std::string_view MoveSpeed = "move_speed";
    static constexpr std::string_view AttackSpeed = "attack_speed";
    static constexpr std::string_view CriticalChange = "critical_damage_chance";
    static constexpr std::string_view CriticalPower = "critical_power";
    static constexpr std::string_view Range = "range";

    // A new list of the 13 ids, in the order above.
    static std::vector<std::string> GetStatIds();
    static bool IsStatId(std::string_view id);
};

} // namespace Quellor::Game
