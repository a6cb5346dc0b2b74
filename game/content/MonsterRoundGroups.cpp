/*
 * Loads the possible monster teams of a round and draws one of them at random, leaving the reading
 * and checking of each team to the database.
 */
#include "game/content/MonsterRoundGroups.h"

#include "engine/core/Random.h"
#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

const MonsterGroupData* MonsterRoundGroups::SelectRandomMonsterGroup() const {
    if (monsterGroups.empty()) return nullptr;
    // The size serves as an exclusive upper bound: three groups give index 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(monsterGroups.size()));
    // Points into the vector, so the result must not be kept across another Load.
    return &monsterGroups[static_cast<std::size_t>(index)];
}

void MonsterRoundGroups::Load(Engine::AssetReader& reader, MonsterRoundGroups& out, const ConfigDatabase& database) {
    out.monsterGroups.clear();
    reader.Objects("monsterGroups", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& groupReader, std::size_t) {
        MonsterGroupData group;
        database.LoadEnemyTeam(groupReader, "monsterData", true, Engine::ListRule::NonEmpty, group.monsterData);
        out.monsterGroups.push_back(std::move(group));
    });
}

} // namespace Quellor::Game
