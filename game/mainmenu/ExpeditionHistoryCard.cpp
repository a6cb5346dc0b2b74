/*
 * Fills one history entry: two numbers, then one copied hero card per hero of the run.
 */
#include "game/mainmenu/ExpeditionHistoryCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/mainmenu/ExpeditionHistoryCharacterCard.h"

namespace Quellor::Game {

// Meant for a fresh copy of the card: hero cards are added without removing earlier ones, so a
// second call would append to them.
void ExpeditionHistoryCard::Initialize(const ExpeditionHistoryEntity::ExpeditionHistoryData& data, int) {
    if (Engine::Text* text = healthText.Get()) text->SetText(std::to_string(data.health));
    if (Engine::Text* text = cupText.Get()) text->SetText(std::to_string(data.winCount));
    Engine::RectTransform* parent = charactersParent.Get();
    if (characterCardTemplate)
        for (const GameCharacterData& hero : data.characterDatas) {
            auto& copy = characterCardTemplate->Instantiate(parent);
            if (auto* card = copy.GetComponent<ExpeditionHistoryCharacterCard>()) card->Initialize(hero);
        }
    // The layout is rebuilt after the last hero card is in place.
    if (parent != nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

} // namespace Quellor::Game
