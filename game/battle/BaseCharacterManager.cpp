#include "game/battle/BaseCharacterManager.h"

#include "game/battle/CharacterBase.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"

namespace Quellor::Game {

std::vector<CharacterBase*> BaseCharacterManager::LiveCharacters() const {
    std::vector<CharacterBase*> live;
    live.reserve(characters.size());
    for (const auto& character : characters)
        if (CharacterBase* c = character.Get()) live.push_back(c);
    return live;
}

IGridEntity* BaseCharacterManager::GetGridEntity(Engine::Vector3Int coordinate) const { return CharacterAt(coordinate); }

CharacterBase* BaseCharacterManager::CharacterAt(Engine::Vector3Int coordinate) const {
    for (CharacterBase* c : LiveCharacters()) {
        const Engine::Vector3Int cell = c->Coordinate();
        if (cell.x == coordinate.x && cell.y == coordinate.y && cell.z == coordinate.z) return c;
    }
    return nullptr;
}

std::vector<IGridEntity*> BaseCharacterManager::GetGridEntities() const {
    std::vector<IGridEntity*> entities;
    for (CharacterBase* c : LiveCharacters()) entities.push_back(c);
    return entities;
}

std::vector<CharacterBase*> BaseCharacterManager::GetCharactersWithRole(CharacterRole role) const {
    std::vector<CharacterBase*> result;
    for (CharacterBase* c : LiveCharacters())
        if (static_cast<int>(c->EquippedItems().size()) < GameCharacterManager::MaxItemCount &&
            c->GetCharacterData() != nullptr && c->GetCharacterData()->characterRole == role)
            result.push_back(c);
    return result;
}

bool BaseCharacterManager::TryGetCharacter(Engine::Vector3Int coord, CharacterBase*& character) const {
    character = CharacterAt(coord);
    return character != nullptr;
}

} // namespace Quellor::Game
