#pragma once
// What the character views (the sheet and the tooltip) read off a board character in the same
// way: the three bars, and its items and abilities as plain lists for the icon rows.
#include <vector>

namespace Quellor::Game {

class BaseAbility;
class CharacterBase;
class ItemData;
class ValueSlider;

struct CharacterInfo {
    // Health of "max_health", then the shield bar.
    static void UpdateHealthBar(ValueSlider* health, ValueSlider* shield, const CharacterBase& character);
    // Empty (0 of 1) without a shield; otherwise shield plus health of "max_health", so the
    // shield shows stacked past the health.
    static void UpdateShieldBar(ValueSlider* shield, const CharacterBase& character);
    static void UpdateManaBar(ValueSlider* mana, const CharacterBase& character);

    static std::vector<const ItemData*> Items(const CharacterBase& character);
    static std::vector<const BaseAbility*> PassiveAbilities(const CharacterBase& character);
};

} // namespace Quellor::Game
