/*
 * Turns an ordered list of hero ids into pooled cards. A sort button marks itself, asks
 * CharacterSystem for the ids in its order and passes them to UpdateCards, which rebuilds through
 * DisplayCards if cards are short and then fills the cards by position. dispalyingCards holds the
 * unlocked cards followed by the locked ones, and the other two lists hold the same pointers split
 * by kind. That order has to stay, because UpdateCards matches card i to id i.
 */
#include "game/mainmenu/CardsMenuController.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "game/mainmenu/CharacterCard.h"
#include "game/mainmenu/MenuScreenSwitch.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void CardsMenuController::Start() {
    CharacterSystem* collection = CharacterSystem::Instance();
    if (Engine::Text* text = foundCharacterCountText.Get(); text != nullptr && collection != nullptr)
        text->SetText(Engine::Format(FoundFormat, collection->GetOwnedCharacterCount(), collection->GetAllCharactersCount()));
}

CharacterCard* CardsMenuController::SpawnCard(const Engine::PrefabRef& prefab) {
    auto* pool = TovaneServices::PoolService();
    if (pool == nullptr) return nullptr;
    auto* card = pool->Spawn<CharacterCard>(prefab);
    if (card == nullptr) return nullptr;
    card->transform().SetParent(cardsParent.Get(), false);
    return card;
}

// The full list already contains the cards of the other two, so returning it alone gives each card
// back to the pool once. The lists are emptied even without a pool, so no pointers to old cards
// remain.
void CardsMenuController::ClearCards() {
    if (auto* pool = TovaneServices::PoolService())
        for (CharacterCard* card : dispalyingCards) pool->Despawn(card, 0);
    dispalyingCards.clear();
    dispalyingLockedCards.clear();
    dispalyingUnlockedCards.clear();
}

void CardsMenuController::DisplayCards(const std::vector<std::string>& characterIds) {
    ClearCards();
    CharacterSystem* collection = CharacterSystem::Instance();
    if (collection == nullptr) return;
    for (const std::string& id : characterIds) {
        CharacterCard* card = SpawnCard(characterCardTemplate);
        // A failed spawn is skipped and leaves the list short, so UpdateCards with the same ids
        // will rebuild the set.
        if (card == nullptr) continue;
        card->Init(collection->GetCharacterDataById(id));
        dispalyingCards.push_back(card);
        dispalyingUnlockedCards.push_back(card);
    }
    for (int i = 0; i < collection->GetLockedCharacterCount(); ++i) {
        CharacterCard* card = SpawnCard(lockedCharacterCardTemplate);
        if (card == nullptr) continue;
        card->Init(nullptr);
        dispalyingCards.push_back(card);
        dispalyingLockedCards.push_back(card);
    }
    // The upgrade tutorial: while no hero was ever levelled up, point at each one that can be.
    bool anyLevelledUp = false;
    // Levels 1, 1 and 2 give true and no hands are shown; with 1, 1 and 1 the loop below looks for
    // cards to point at.
    for (const std::string& id : collection->GetOwnedCharacterIds())
        anyLevelledUp = anyLevelledUp || collection->GetCharacterLevel(id) > 1;
    if (anyLevelledUp) return;
    for (CharacterCard* card : dispalyingUnlockedCards)
        if (card->CharacterData() != nullptr && collection->CanLevelUpCharacter(card->CharacterData()->id))
            card->ShowTutorialHand();
}

void CardsMenuController::UpdateCards(const std::vector<std::string>& characterIds) {
    CharacterSystem* collection = CharacterSystem::Instance();
    if (collection == nullptr) return;
    // Either kind running short forces a rebuild. With five unlocked cards, a sixth owned id gives
    // 5 < 6 and a new set, while a plain change of sort order keeps the cards.
    if (dispalyingUnlockedCards.size() < characterIds.size() ||
        static_cast<int>(dispalyingLockedCards.size()) < collection->GetLockedCharacterCount())
        DisplayCards(characterIds);
    for (std::size_t i = 0; i < dispalyingCards.size(); ++i) {
        // With five ids and eight cards, cards 0 to 4 get heroes and cards 5 to 7 get null. An
        // empty id also counts as no hero, and the bounds check must come first, before the id is
        // read.
        const bool named = i < characterIds.size() && !characterIds[i].empty();
        dispalyingCards[i]->Init(named ? collection->GetCharacterDataById(characterIds[i]) : nullptr);
    }
}

// The marker is child 1, so a button with fewer than two children is left alone and GetChild stays
// in range.
void CardsMenuController::MarkSelected(Engine::Button* button, bool selected) {
    if (button == nullptr || button->transform().childCount() < 2) return;
    button->transform().GetChild(1)->gameObject().SetActive(selected);
}

// Both markers are set on each sort click, so the previous choice is cleared too. This happens
// before the collection is asked, so the buttons react even when there is none.
void CardsMenuController::OnlevelButtonClicked() {
    MarkSelected(levelBtn.Get(), true);
    MarkSelected(rarityBtn.Get(), false);
    if (CharacterSystem* collection = CharacterSystem::Instance()) UpdateCards(collection->SortCharactersByLevel());
}

void CardsMenuController::OnRarityButtonClicked() {
    MarkSelected(levelBtn.Get(), false);
    MarkSelected(rarityBtn.Get(), true);
    if (CharacterSystem* collection = CharacterSystem::Instance()) UpdateCards(collection->SortCharactersByRarity());
}

void CardsMenuController::OnHomeButtonClicked() { MenuScreenSwitch::SwitchScreen(MenuScreenSwitch::Screen::Main); }

void CardsMenuController::OnBackButtonClicked() { MenuScreenSwitch::SwitchScreen(MenuScreenSwitch::Screen::Main); }

} // namespace Quellor::Game
