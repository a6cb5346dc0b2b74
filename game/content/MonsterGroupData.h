#pragma once
// One possible monster team of a monster round, one record per monster.
#include <vector>

#include "game/content/GameCharacterData.h"

namespace Quellor::Game {

struct MonsterGroupData {
    std::vector<GameCharacterData> monsterData;
};

} // namespace Quellor::Game
