/*
 * Turns a board character's state into slider values and plain pointer lists, with each bar
 * function doing nothing for a null slider so that a view can leave a bar out.
 */
#include "game/expedition/CharacterInfo.h"

#include "game/battle/CharacterBase.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/ItemData.h"
#include "game/content/StatIds.h"
#include "game/menu/ValueSlider.h"

namespace Quellor::Game {

void CharacterInfo::UpdateHealthBar(ValueSlider* health, ValueSlider* shield, const CharacterBase& character) {
    if (health != nullptr) health->UpdateSlider(character.CurrentHealth, character.StatValue(StatIds::MaxHealth));
    UpdateShieldBar(shield, character);
}

void CharacterInfo::UpdateShieldBar(ValueSlider* shield, const CharacterBase& character) {
    if (shield == nullptr) return;
    // With 60 health, 30 shield and a maximum of 100, the health bar gets 60 and this one 90, so
    // 30 shows beyond the health.
    if (character.CurrentShield <= 0.0f)
        shield->UpdateSlider(0.0f, 1.0f);
    else
        shield->UpdateSlider(character.CurrentShield + character.CurrentHealth, character.StatValue(StatIds::MaxHealth));
}

void CharacterInfo::UpdateManaBar(ValueSlider* mana, const CharacterBase& character) {
    if (mana != nullptr) mana->UpdateSlider(character.CurrentMana, character.StatValue(StatIds::MaxMana));
}

std::vector<const ItemData*> CharacterInfo::Items(const CharacterBase& character) {
    std::vector<const ItemData*> items;
    // The pointers are borrowed from the character's own holders, so build the list anew for each
    // use rather than keeping it.
    for (const auto& item : character.EquippedItems()) items.push_back(item.get());
    return items;
}

std::vector<const BaseAbility*> CharacterInfo::PassiveAbilities(const CharacterBase& character) {
    std::vector<const BaseAbility*> abilities;
    for (const auto& ability : character.PassiveAbilities()) abilities.push_back(ability.get());
    return abilities;
}

} // namespace Quellor::Game
