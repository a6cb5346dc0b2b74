#include "game/content/MonsterRoundGroups.h"

#include "engine/core/Random.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/ConfigReader.h"

namespace Quellor::Game {

const MonsterGroupData* MonsterRoundGroups::SelectRandomMonsterGroup() const {
    if (monsterGroups.empty()) return nullptr;
    const int index = Engine::Random::Range(0, static_cast<int>(monsterGroups.size()));
    return &monsterGroups[static_cast<std::size_t>(index)];
}

void MonsterRoundGroups::Load(ConfigReader& reader, MonsterRoundGroups& out, const ConfigDatabase& database) {
    out.monsterGroups.clear();
    reader.Objects("monsterGroups", ListRule::NonEmpty, [&](ConfigReader& groupReader, std::size_t) {
        MonsterGroupData group;
        database.LoadEnemyTeam(groupReader, "monsterData", true, ListRule::NonEmpty, group.monsterData);
        out.monsterGroups.push_back(std::move(group));
    });
}

} // namespace Quellor::Game
