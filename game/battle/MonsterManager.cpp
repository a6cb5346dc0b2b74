#include "game/battle/MonsterManager.h"

#include "game/content/CharacterData.h"

namespace Quellor::Game {

const CharacterData* MonsterManager::GetMonsterDataById(std::string_view monsterId) const {
    for (const CharacterData* data : monsterDatas)
        if (data != nullptr && data->id == monsterId) return data;
    return nullptr;
}

} // namespace Quellor::Game
