#pragma once
// One ability icon with its background; a tap opens the ability's tooltip beside it. A slot set
// up for a board character holds that character's own copy of the ability, so once the character
// is gone the slot no longer reads it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Quellor::Game {

class BaseAbility;
class CharacterBase;

class AbilitySlotUI : public Engine::Component {
public:
    Engine::Handle<Engine::Image> abilityBackground;
    Engine::Handle<Engine::Image> abilityIcon;
    bool canShowTooltip = true;

    // Null when none was given, or when the character it belonged to is gone.
    const BaseAbility* AbilityData() const;
    CharacterBase* Character() const { return character.Get(); }
    Engine::Transform* parentAfterDrag() const { return parentAfterDragValue.Get(); }
    void SetParentAfterDrag(Engine::Transform* value) { parentAfterDragValue = value; }

    void Setup(const BaseAbility* data, CharacterBase* owner);
    // Bound to the slot's button.
    void OnButtonClick();

private:
    const BaseAbility* abilityData = nullptr;
    Engine::Handle<CharacterBase> character;
    bool hasCharacter = false;
    Engine::Handle<Engine::Transform> parentAfterDragValue;
};

} // namespace Quellor::Game
