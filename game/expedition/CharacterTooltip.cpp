/*
 * Fills a tooltip's widgets from one character and keeps them current through two event
 * subscriptions. Setup does a full refresh once, after which a stats change repeats the full
 * refresh and a hit redraws only the health and shield bars. Each widget handle is tested before
 * use, so a template may leave some of them out.
 */
#include "game/expedition/CharacterTooltip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/battle/CharacterBase.h"
#include "game/content/CharacterData.h"
#include "game/expedition/CharacterInfo.h"

namespace Quellor::Game {

void CharacterTooltip::Setup(CharacterBase* newCharacter) {
    // The former character's subscriptions go first, also when the new one is null.
    Clear();
    character = newCharacter;
    // Tells a view that was given null from one whose character has died; only the latter counts
    // as lost.
    bound = newCharacter != nullptr;
    if (newCharacter == nullptr) return;
    if (Engine::Text* text = characterName.Get())
        text->SetText(newCharacter->GetCharacterData() != nullptr ? newCharacter->GetCharacterData()->name : "");
    statsChanged = newCharacter->OnStatsChange.Subscribe([this](CharacterBase& c) { UpdateCharacterInfo(c); });
    damageTaken = newCharacter->OnCharacterTakeDamage.Subscribe([this](CharacterBase& c) { UpdateHealthSlider(c); });
    UpdateCharacterInfo(*newCharacter);
}

void CharacterTooltip::UpdateCharacterInfo(CharacterBase& shown) {
    // This fills the shield bar as well, so UpdateShieldSlider is not called here.
    UpdateHealthSlider(shown);
    UpdateManaSlider(shown);
    if (StatsUI* stats = statsUI.Get()) stats->Setup(shown, shown.Stats(), true);
    if (ItemSlotsController* items = itemSlotsController.Get()) {
        const auto list = CharacterInfo::Items(shown);
        items->Setup(&list);
    }
    // A hero without an active ability gets no empty icon.
    if (AbilitySlotController* row = activeAbilitySlotsController.Get()) {
        std::vector<const BaseAbility*> active;
        if (shown.ActiveAbility() != nullptr) active.push_back(shown.ActiveAbility());
        row->Setup(active, &shown);
    }
    if (AbilitySlotController* row = passiveAbilitySlotsController.Get())
        row->Setup(CharacterInfo::PassiveAbilities(shown), &shown);
    // Last, because the rows filled above can change the size of the view.
    if (Engine::RectTransform* root = parent.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

void CharacterTooltip::UpdateHealthSlider(CharacterBase& shown) {
    CharacterInfo::UpdateHealthBar(healthSlider.Get(), shieldSlider.Get(), shown);
}

void CharacterTooltip::UpdateManaSlider(CharacterBase& shown) { CharacterInfo::UpdateManaBar(manaSlider.Get(), shown); }

void CharacterTooltip::UpdateShieldSlider(CharacterBase& shown) { CharacterInfo::UpdateShieldBar(shieldSlider.Get(), shown); }

void CharacterTooltip::Clear() {
    statsChanged = Engine::Subscription();
    damageTaken = Engine::Subscription();
}

// Both handlers capture this, so they must not outlive the view.
void CharacterTooltip::OnDestroy() { Clear(); }

} // namespace Quellor::Game
