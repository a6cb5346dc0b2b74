/*
 * Fills the hero detail screen from the collection and handles its buttons. Init is the single
 * path to the widgets: opening a hero, levelling up and stepping with the arrows all go through
 * it, so the numbers are read afresh from the collection. The current hero is kept as a pointer to
 * its definition, and the level-up and arrow handlers work from it and do nothing without one.
 */
#include "game/mainmenu/DetailedCardMenuController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/CharacterData.h"
#include "game/mainmenu/CardsMenuController.h"
#include "game/mainmenu/HeroStatsPanel.h"
#include "game/mainmenu/MenuCharacterController.h"
#include "game/mainmenu/MenuScreenSwitch.h"
#include "game/menu/BaseButton.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

void DetailedCardMenuController::Init(const Quellor::Game::CharacterData* data) {
    CharacterSystem* collection = CharacterSystem::Instance();
    // Stored before the check, so a null hero replaces the previous one and the handlers that need
    // a hero then return early.
    characterData = data;
    if (data == nullptr || collection == nullptr) return;
    const CharacterSystem::CardProgress progress = collection->GetCardProgress(data->id);
    level = progress.level;
    isMaxLevel = progress.isMaxLevel;
    currentCardCount = progress.currentCardCount;
    requiredCardCount = progress.requiredCardCount;
    // Looked up by the current level, so it is the gold for the step out of that level.
    requiredGoldCount = collection->GetGoldRequiredForLevel(level);

    if (HeroStatsPanel* panel = statsPanel.Get()) {
        panel->SetupStats(data->GetStatsForLevel(level));
        // The active ability goes in first and the passives follow in their own order, which is
        // the order the panel receives.
        std::vector<const BaseAbility*> abilities{data->activeAbilityData};
        abilities.insert(abilities.end(), data->passiveAbilityDatas.begin(), data->passiveAbilityDatas.end());
        panel->SetupAbilities(abilities);
    }
    if (MenuCharacterController* model = menuCharacterController.Get()) model->ShowCharacter(data);

    if (Engine::Image* image = characterImage.Get()) image->SetSprite(data->icon);
    if (Engine::Image* role = roleIcon.Get()) role->SetSprite(collection->GetRoleIcon(*data));
    if (Engine::Text* text = levelText.Get()) text->SetText(std::to_string(level));
    // The label names the level to be reached: a level 3 hero reads "Lv4 Upgrade".
    if (Engine::Text* text = levelUpgradeText.Get())
        text->SetText(isMaxLevel ? std::string("Max") : Engine::Format(UpgradeFormat, level + 1));
    if (Engine::Text* text = currentCardtext.Get())
        text->SetText(isMaxLevel ? std::string("Max")
                                 : std::to_string(currentCardCount) + "/" + std::to_string(requiredCardCount));
    if (Engine::Text* text = nameText.Get()) text->SetText(data->name);
    if (Engine::Text* text = descriptionText.Get()) text->SetText(data->description);

    Engine::GameObject* priceGroup = levelUpPriceGroup.Get();
    // Switched both ways, because the screen is reused and the previous hero may have been at the
    // top level.
    if (priceGroup != nullptr) priceGroup->SetActive(!isMaxLevel);
    if (Engine::Text* text = levelUpPriceText.Get(); text != nullptr && !isMaxLevel)
        text->SetText(std::to_string(requiredGoldCount));
    if (BaseButton* button = levelUpBtn.Get(); button != nullptr && !isMaxLevel) {
        // The collection decides whether the upgrade is possible; the screen doesn't compare cards
        // or gold itself.
        const bool canLevelUp = collection->CanLevelUpCharacter(data->id);
        if (Engine::Button* engineButton = button->Button()) engineButton->SetInteractable(canLevelUp);
        const std::vector<std::string> owned = collection->GetOwnedCharacterIds();
        // The hand is a hint for a player who hasn't levelled a hero yet: one owned hero above
        // level 1 is enough to hide it, as is an upgrade that can't be made now.
        const bool anyLevelledUp =
            std::any_of(owned.begin(), owned.end(), [&](const std::string& id) { return collection->GetCharacterLevel(id) > 1; });
        if (canLevelUp && !anyLevelledUp)
            button->ShowTutorialHand();
        else
            button->HideTutorialHand();
    }

    if (Engine::Slider* bar = slider.Get()) {
        // The range is set before the value, so the count is placed on this hero's scale: 7 of 10
        // cards gives a bar from 0 to 10 standing at 7. The value is set without notifying because
        // it is a display update, not player input.
        bar->SetMinValue(0);
        bar->SetMaxValue(static_cast<float>(requiredCardCount));
        bar->SetValueWithoutNotify(static_cast<float>(currentCardCount));
    }
    // Runs last, once the texts and the price group have changed, so the layout is computed from
    // the final content.
    if (Engine::RectTransform* section = rightSection.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*section);
}

void DetailedCardMenuController::OnLevelUpButtonClicked() {
    CharacterSystem* collection = CharacterSystem::Instance();
    if (characterData == nullptr || collection == nullptr) return;
    collection->LevelUp(characterData->id);
    // Reloads whatever the outcome of the level-up, so the screen shows the collection's actual
    // state, including the next price and whether another upgrade is possible.
    Init(characterData);
}

void DetailedCardMenuController::OnBackButtonClicked() {
    MenuScreenSwitch::SwitchScreen(MenuScreenSwitch::Screen::Character);
    auto* cards = Engine::FindObjectOfType<CardsMenuController>(true);
    CharacterSystem* collection = CharacterSystem::Instance();
    // The card list is refilled on the way back because a level gained here can change both a
    // card's content and its place in the order.
    if (cards != nullptr && collection != nullptr) cards->UpdateCards(collection->SortCharactersByLevel());
}

void DetailedCardMenuController::OnHomeButtonClicked() { MenuScreenSwitch::SwitchScreen(MenuScreenSwitch::Screen::Main); }

void DetailedCardMenuController::SwitchPreviousCharacter() { SwitchBy(-1); }

void DetailedCardMenuController::SwitchNextCharacter() { SwitchBy(1); }

void DetailedCardMenuController::SwitchBy(int step) {
    CharacterSystem* collection = CharacterSystem::Instance();
    if (characterData == nullptr || collection == nullptr) return;
    const std::vector<std::string> owned = collection->GetOwnedCharacterIds();
    const auto found = std::find(owned.begin(), owned.end(), characterData->id);
    // A hero that isn't owned has no neighbours in the list, so the arrows leave the screen as it
    // is. Past this point the list has at least one entry and the modulo is valid.
    if (found == owned.end()) return;
    const int n = static_cast<int>(owned.size());
    const int i = static_cast<int>(found - owned.begin());
    // Adding n keeps the sum from going negative before the modulo. With 4 heroes, stepping back
    // from 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives (3 + 1 + 4) % 4 = 0. A single
    // hero wraps to itself.
    Init(collection->GetCharacterDataById(owned[static_cast<std::size_t>((i + step + n) % n)]));
}

} // namespace Quellor::Game
