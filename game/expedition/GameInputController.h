#pragma once
// Turns touches on the battle scene's board into hero actions: a tap selects a character, a held
// or moved touch drags one of the player's heroes over the ground and drops it on a cell.
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"

namespace Quellor::Game {

class CharacterBase;

class GameInputController : public Engine::SingletonComponent<GameInputController> {
public:
    using CharacterDraggingStateChanged = Engine::Event<CharacterBase&>;
    CharacterDraggingStateChanged onCharacterSelected;
    CharacterDraggingStateChanged onCharacterDeselected;
    CharacterDraggingStateChanged onCharacterDragged;
    CharacterDraggingStateChanged onCharacterReleased;

    CharacterBase* SelectedCharacter() const { return selectedCharacter.Get(); }
    CharacterBase* DraggingCharacter() const { return dragCharacter.Get(); }

private:
    Engine::Handle<CharacterBase> selectedCharacter;
    Engine::Handle<CharacterBase> dragCharacter;
};

} // namespace Quellor::Game
