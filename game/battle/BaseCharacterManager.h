#pragma once
// One side's list of board characters: which cell is taken, and the two events the battle
// listens to (a character was created; every character of the side has died).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/battle/IGridEntityManager.h"
#include "game/content/CharacterRole.h"

namespace Quellor::Game {

class CharacterBase;

class BaseCharacterManager : public Engine::Component, public IGridEntityManager {
public:
    using OnAllCharactersDiedEvent = Engine::Event<>;
    using OnCharacterCreatedEvent = Engine::Event<CharacterBase&>;

    OnAllCharactersDiedEvent OnAllCharactersDied;
    OnCharacterCreatedEvent OnCharacterCreated;

    // Held by handle: a destroyed character reads as null and is skipped everywhere.
    const std::vector<Engine::Handle<CharacterBase>>& Characters() const { return characters; }
    // The living (not yet destroyed) characters in roster order.
    std::vector<CharacterBase*> LiveCharacters() const;

    // The first character standing on the cell, or null.
    IGridEntity* GetGridEntity(Engine::Vector3Int coordinate) const override;
    std::vector<IGridEntity*> GetGridEntities() const override;
    std::vector<CharacterBase*> GetCharactersWithRole(CharacterRole role) const;
    bool TryGetCharacter(Engine::Vector3Int coord, CharacterBase*& character) const;
    CharacterBase* CharacterAt(Engine::Vector3Int coord) const;

protected:
    std::vector<Engine::Handle<CharacterBase>> characters;
};

} // namespace Quellor::Game
