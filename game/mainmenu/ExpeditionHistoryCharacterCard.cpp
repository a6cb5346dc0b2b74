/*
 * Resolves a saved hero's ids to definitions and shows their icons, hiding the item slots left
 * over.
 */
#include "game/mainmenu/ExpeditionHistoryCharacterCard.h"

#include "engine/core/GameObject.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/expedition/ItemSystem.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

void ExpeditionHistoryCharacterCard::Initialize(const GameCharacterData& gameCharacterData) {
    const CharacterSystem* characters = CharacterSystem::Instance();
    const CharacterData* hero = characters != nullptr ? characters->GetCharacterDataById(gameCharacterData.characterId) : nullptr;
    if (Engine::Image* icon = characterIcon.Get(); icon != nullptr && hero != nullptr) icon->SetSprite(hero->icon);
    // Known items are gathered first, so an unknown id leaves no gap: with ids A, X, C and X
    // unknown, three slots show A, C and nothing. Items beyond the number of slots aren't shown.
    std::vector<const ItemData*> items;
    if (const ItemSystem* catalogue = ItemSystem::Instance())
        for (const std::string& id : gameCharacterData.itemdIds)
            if (const ItemData* item = catalogue->GetItemDataById(id)) items.push_back(item);
    for (std::size_t i = 0; i < itemSlots.size(); ++i) {
        Engine::Image* slot = itemSlots[i].Get();
        if (slot == nullptr) continue;
        // Set both ways, so a slot's state doesn't depend on how the template left it.
        slot->gameObject().SetActive(i < items.size());
        if (i < items.size()) slot->SetSprite(items[i]->icon);
    }
}

} // namespace Quellor::Game
