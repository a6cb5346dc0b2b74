#pragma once
// A board character's live view beside it: name, health, shield and mana bars, stat rows, items
// and ability icons, refreshed while its stats change and on every hit. It holds the character
// by handle and listens only while both exist: a character gone (sold, removed) is never read,
// and a destroyed view stops listening.
#include "engine/core/Object.h"
#include "engine/events/Subscription.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expedition/AbilitySlotController.h"
#include "game/expedition/ItemSlotsController.h"
#include "game/expedition/StatsUI.h"
#include "game/expedition/Tooltip.h"
#include "game/menu/ValueSlider.h"

namespace Quellor::Game {

class CharacterBase;

class CharacterTooltip : public Tooltip {
public:
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::Text> characterName;
    Engine::Handle<ItemSlotsController> itemSlotsController;
    Engine::Handle<AbilitySlotController> activeAbilitySlotsController;
    Engine::Handle<AbilitySlotController> passiveAbilitySlotsController;
    Engine::Handle<StatsUI> statsUI;
    Engine::Handle<ValueSlider> healthSlider;
    Engine::Handle<ValueSlider> shieldSlider;
    Engine::Handle<ValueSlider> manaSlider;

    // Null once the character is gone.
    CharacterBase* Character() const { return character.Get(); }
    // Whether the view was given a character that no longer exists.
    bool LostCharacter() const { return bound && !character; }

    void Setup(CharacterBase* newCharacter);
    void UpdateCharacterInfo(CharacterBase& shown);
    void UpdateHealthSlider(CharacterBase& shown);
    void UpdateManaSlider(CharacterBase& shown);
    void UpdateShieldSlider(CharacterBase& shown);
    // Stops listening to the character.
    void Clear();

    void OnDestroy() override;

private:
    Engine::Handle<CharacterBase> character;
    bool bound = false;
    Engine::Subscription statsChanged;
    Engine::Subscription damageTaken;
};

} // namespace Quellor::Game
