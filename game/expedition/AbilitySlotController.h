#pragma once
// A row of ability icons kept in step with a list of abilities: icons are added or removed until
// there is one per ability, small ones in the battle scene and big ones elsewhere.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/AbilitySlotUI.h"

namespace Quellor::Game {

class BaseAbility;
class CharacterBase;

class AbilitySlotController : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> abilitiesParent;
    bool inGame = true;

    const std::vector<Engine::Handle<AbilitySlotUI>>& AbilitySlotUIs() const { return abilitySlotUIs; }

    // The row shows only while the list holds an ability.
    void Setup(const std::vector<const BaseAbility*>& abilites, CharacterBase* character);
    // Moves an existing slot into the row as its last icon.
    void AddSlot(AbilitySlotUI& abilitySlot);

private:
    std::vector<Engine::Handle<AbilitySlotUI>> abilitySlotUIs;
    std::vector<const BaseAbility*> abilities;
};

} // namespace Quellor::Game
