/*
 * Copies a hero's progress from CharacterSystem into the card's public fields and its widgets, and
 * passes the hero to the detail screen on a tap. Init keeps the pointer, not a copy, and
 * OnCardClick reads it later, so the hero data must outlive its use by the card. A widget handle
 * that is not set is skipped.
 */
#include "game/mainmenu/CharacterCard.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/content/CharacterData.h"
#include "game/mainmenu/DetailedCardMenuController.h"
#include "game/mainmenu/MenuScreenSwitch.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

void CharacterCard::Init(const Quellor::Game::CharacterData* data) {
    characterData = data;
    CharacterSystem* collection = CharacterSystem::Instance();
    // The pointer is stored before this check, so null clears the hero even though the widgets
    // keep their old content.
    if (data == nullptr || collection == nullptr) return;
    const CharacterSystem::CardProgress progress = collection->GetCardProgress(data->id);
    level = progress.level;
    isMaxLevel = progress.isMaxLevel;
    currentCardCount = progress.currentCardCount;
    requiredCardCount = progress.requiredCardCount;
    if (Engine::Image* image = characterImage.Get()) image->SetSprite(data->icon);
    if (Engine::Image* role = roleIcon.Get()) role->SetSprite(collection->GetRoleIcon(*data));
    if (Engine::Text* text = levelText.Get()) text->SetText(std::to_string(level));
    // Three cards out of ten read "3/10"; at the top level "Max" replaces the count.
    if (Engine::Text* text = currentCardtext.Get())
        text->SetText(isMaxLevel ? std::string("Max")
                                 : std::to_string(currentCardCount) + "/" + std::to_string(requiredCardCount));
    if (Engine::Text* text = nameText.Get()) text->SetText(data->name);
    if (Engine::Slider* bar = slider.Get()) {
        bar->SetMinValue(0);
        // The range is set before the value, so a reused card does not measure the new count
        // against the previous hero's maximum.
        bar->SetMaxValue(static_cast<float>(requiredCardCount));
        bar->SetValueWithoutNotify(static_cast<float>(currentCardCount));
    }
    if (Engine::GameObject* marker = newCharacterGroup.Get()) {
        const auto& fresh = collection->GetEntity().newUnlockedCharacterIds;
        marker->SetActive(std::find(fresh.begin(), fresh.end(), data->id) != fresh.end());
    }
}

void CharacterCard::OnCardClick() {
    Engine::Log::Info("card clicked");
    MenuScreenSwitch::SwitchScreen(MenuScreenSwitch::Screen::DetailedCharacter);
    auto* detail = Engine::FindObjectOfType<DetailedCardMenuController>(true);
    if (detail == nullptr || characterData == nullptr) return;
    // The id leaves the new-hero list after the detail controller has been found, so a tap that
    // cannot show the hero keeps it marked as new.
    if (CharacterSystem* collection = CharacterSystem::Instance()) collection->RemoveNewUnlockedCharacterId(characterData->id);
    detail->Init(characterData);
}

} // namespace Quellor::Game
