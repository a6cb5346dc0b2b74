/*
 * Shows one ability and remembers whether it was given with an owner. Readers go through
 * AbilityData, which withholds the ability once that owner is gone.
 */
#include "game/expedition/AbilitySlotUI.h"

#include "engine/core/GameObject.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/expedition/TooltipController.h"

namespace Quellor::Game {

// An empty character handle can mean "never had an owner" or "owner destroyed"; hasCharacter tells
// them apart, so an ownerless slot keeps its ability.
const BaseAbility* AbilitySlotUI::AbilityData() const { return hasCharacter && !character ? nullptr : abilityData; }

void AbilitySlotUI::Setup(const BaseAbility* data, CharacterBase* owner) {
    abilityData = data;
    character = owner;
    hasCharacter = owner != nullptr;
    Engine::Image* icon = abilityIcon.Get();
    // Only the icon is hidden here; the background stays as it was.
    if (data == nullptr) {
        if (icon != nullptr) icon->gameObject().SetActive(false);
        return;
    }
    if (icon != nullptr) {
        icon->gameObject().SetActive(true);
        icon->SetSprite(data->Icon);
    }
    if (Engine::Image* background = abilityBackground.Get()) {
        background->gameObject().SetActive(true);
        background->SetSprite(data->Background);
    }
}

void AbilitySlotUI::OnButtonClick() {
    if (!canShowTooltip) return;
    if (TooltipController* tooltips = TooltipController::Instance())
        tooltips->ShowAbilityTooltip(AbilityData(), transform(), character.Get());
}

} // namespace Quellor::Game
