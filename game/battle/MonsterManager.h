#pragma once
// The catalogue of monster definitions the enemy side builds hordes from (editor data). A scene
// without one uses the game database's monster list.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"

namespace Quellor::Game {

class CharacterData;

class MonsterManager : public Engine::SingletonComponent<MonsterManager> {
public:
    std::vector<const CharacterData*> monsterDatas;

    // The first entry with exactly this id, or null.
    const CharacterData* GetMonsterDataById(std::string_view monsterId) const;
};

} // namespace Quellor::Game
