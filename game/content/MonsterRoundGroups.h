#pragma once
// The monster teams a monster round may meet; one is drawn uniformly for each fight.
#include <string>
#include <vector>

#include "game/content/MonsterGroupData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class ConfigDatabase;

class MonsterRoundGroups {
public:
    std::string id;
    std::vector<MonsterGroupData> monsterGroups;

    // A group at a uniform index of the gameplay stream, or null when there is none.
    const MonsterGroupData* SelectRandomMonsterGroup() const;

    // Refuses an empty list of groups, an empty group, unknown monster ids and monsters off the
    // enemy half of the board; `database` resolves ids.
    static void Load(Engine::AssetReader& reader, MonsterRoundGroups& out, const ConfigDatabase& database);
};

} // namespace Quellor::Game
