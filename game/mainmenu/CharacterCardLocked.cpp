/*
 * Replaces the base fill with a fixed look and clears the hero pointer, so code that reads
 * CharacterData() finds no hero here.
 */
#include "game/mainmenu/CharacterCardLocked.h"

namespace Quellor::Game {

void CharacterCardLocked::Init(const Quellor::Game::CharacterData*) {
    characterData = nullptr;
    if (Engine::Text* text = nameText.Get()) text->SetText(LockedName);
    if (Engine::Image* image = background.Get()) image->SetColor(backgroundColor);
    if (Engine::Image* image = characterImage.Get()) image->SetSprite(lockedCharacterSprite);
    if (Engine::GameObject* marker = newCharacterGroup.Get()) marker->SetActive(false);
}

} // namespace Quellor::Game
