/*
 * Copies a hero's name and description into the two texts, skipping whichever is not bound.
 */
#include "game/expedition/CharacterDetailTooltip.h"

#include "game/content/CharacterData.h"

namespace Quellor::Game {

void CharacterDetailTooltip::Setup(const CharacterData& character) {
    if (Engine::Text* text = characterName.Get()) text->SetText(character.name);
    if (Engine::Text* text = characterDescription.Get()) text->SetText(character.description);
}

} // namespace Quellor::Game
