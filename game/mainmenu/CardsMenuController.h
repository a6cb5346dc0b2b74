#pragma once
// The heroes screen's cards: one pooled card per owned hero in the order asked (by level or by
// rarity), then one locked card per roster hero not yet found, and the "Found n/m" counter.
// Existing cards are reused in a new order; the set is rebuilt only when it is too small.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class CharacterCard;

class CardsMenuController : public Engine::Component {
public:
    static constexpr const char* FoundFormat = "Found {0}/{1}";

    // Set by the screen's builder. A sort button's second child is its selection marker.
    Engine::PrefabRef characterCardTemplate;
    Engine::PrefabRef lockedCharacterCardTemplate;
    Engine::Handle<Engine::RectTransform> cardsParent;
    Engine::Handle<Engine::Button> backBtn;
    Engine::Handle<Engine::Button> levelBtn;
    Engine::Handle<Engine::Button> rarityBtn;
    Engine::Handle<Engine::Text> foundCharacterCountText;

    const std::vector<CharacterCard*>& DisplayingCards() const { return dispalyingCards; }
    const std::vector<CharacterCard*>& DisplayingUnlockedCards() const { return dispalyingUnlockedCards; }
    const std::vector<CharacterCard*>& DisplayingLockedCards() const { return dispalyingLockedCards; }

    void UpdateCards(const std::vector<std::string>& characterIds);
    void OnlevelButtonClicked();
    void OnRarityButtonClicked();
    void OnHomeButtonClicked();
    void OnBackButtonClicked();

    void Start() override;

private:
    void DisplayCards(const std::vector<std::string>& characterIds);
    void ClearCards();
    CharacterCard* SpawnCard(const Engine::PrefabRef& prefab);
    static void MarkSelected(Engine::Button* button, bool selected);

    std::vector<CharacterCard*> dispalyingCards;
    std::vector<CharacterCard*> dispalyingLockedCards;
    std::vector<CharacterCard*> dispalyingUnlockedCards;
};

} // namespace Quellor::Game
