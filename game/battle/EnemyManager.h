#pragma once
// The enemy side's roster: it places a given team on the enemy half of the board and reports
// when every unit of it has died. Every unit it takes over, summons included, is announced through
// OnCharacterCreated, where the enemy side's power-ups are to be applied.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "game/battle/BaseCharacterManager.h"
#include "game/content/GameCharacterData.h"

namespace Quellor::Game {

class CharacterData;

class EnemyManager : public Engine::SingletonComponent<EnemyManager, Engine::SingletonSetIn::Awake, BaseCharacterManager> {
public:
    // Creates each unit through the player roster's factory and takes it over; returns the
    // number placed. Records whose definition is unknown are skipped.
    int PlaceTeam(const std::vector<GameCharacterData>& team);
    // As PlaceTeam, with the definition given for each record (monsters are not in the collection).
    CharacterBase* PlaceCharacter(const CharacterData* characterData, const GameCharacterData& record);
    // One unit of the side, made mid-fight (a summon): the collection's definition of the record's
    // id, or the one given. Null when there is none or it cannot be built.
    CharacterBase* CreateCharacterWithGameCharacterData(const GameCharacterData& gameCharacterData, bool isTemporary);
    CharacterBase* CreateCharacterWithGameCharacterData(const CharacterData* characterData,
                                                        const GameCharacterData& gameCharacterData, bool isTemporary);
    // Destroys every unit of the side.
    void ClearTeam();

    // Raised after the side's all-died check, with the unit that died.
    Engine::Event<CharacterBase&> onCharacterDied;

    void OnCharacterDied(CharacterBase& character);

private:
    void Register(CharacterBase& character);

};

} // namespace Quellor::Game
