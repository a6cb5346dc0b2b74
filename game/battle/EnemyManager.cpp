#include "game/battle/EnemyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/GameCharacterManager.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

int EnemyManager::PlaceTeam(const std::vector<GameCharacterData>& team) {
    GameCharacterManager* factory = GameCharacterManager::Instance();
    if (factory == nullptr) return 0;
    int placed = 0;
    for (const GameCharacterData& record : team) {
        CharacterBase* unit = factory->CreateCharacterWithGameCharacterData(record, false, false);
        if (unit == nullptr) continue;
        Register(*unit);
        ++placed;
    }
    return placed;
}

CharacterBase* EnemyManager::PlaceCharacter(const CharacterData* characterData, const GameCharacterData& record) {
    GameCharacterManager* factory = GameCharacterManager::Instance();
    if (factory == nullptr) return nullptr;
    CharacterBase* unit = factory->CreateCharacterWithGameCharacterData(characterData, record, false, false);
    if (unit != nullptr) Register(*unit);
    return unit;
}

CharacterBase* EnemyManager::CreateCharacterWithGameCharacterData(const GameCharacterData& record, bool isTemporary) {
    const CharacterSystem* collection = CharacterSystem::Instance();
    const CharacterData* data = collection != nullptr ? collection->GetCharacterDataById(record.characterId) : nullptr;
    return CreateCharacterWithGameCharacterData(data, record, isTemporary);
}

CharacterBase* EnemyManager::CreateCharacterWithGameCharacterData(const CharacterData* characterData,
                                                                  const GameCharacterData& record, bool isTemporary) {
    GameCharacterManager* factory = GameCharacterManager::Instance();
    if (factory == nullptr || characterData == nullptr) return nullptr;
    CharacterBase* unit = factory->CreateCharacterWithGameCharacterData(characterData, record, false, false);
    if (unit == nullptr) return nullptr;
    unit->IsTemporary = isTemporary;
    Register(*unit);
    return unit;
}

void EnemyManager::Register(CharacterBase& character) {
    character.transform().SetParent(&transform());
    character.SetIsFriend(false);
    character.OnCharacterDeath.Subscribe(*this, [this](CharacterBase& dead) { OnCharacterDied(dead); });
    characters.emplace_back(&character);
    // The hook of the enemy side's power-ups: they reach placed units and summons alike.
    OnCharacterCreated.Raise(character);
}

void EnemyManager::ClearTeam() {
    for (CharacterBase* unit : LiveCharacters()) Engine::Destroy(&unit->gameObject());
    characters.clear();
}

void EnemyManager::OnCharacterDied(CharacterBase& character) {
    Engine::Handle<CharacterBase> dead(&character);
    const std::vector<CharacterBase*> live = LiveCharacters();
    if (std::none_of(live.begin(), live.end(), [](const CharacterBase* c) { return c->CurrentHealth > 0.0f; }))
        OnAllCharactersDied.Raise();
    if (dead) onCharacterDied.Raise(*dead);
}

} // namespace Quellor::Game
