#pragma once
// One round of a campaign level: its scripted shop steps and its opponent (a bot player or a
// monster horde, scripted or generated).
#include <string>
#include <vector>

#include "game/content/GameCharacterData.h"
#include "game/content/MonsterRoundGroups.h"
#include "game/content/ShopData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class ConfigDatabase;

class RoundData {
public:
    bool closeShopAfterShopDatas = false;
    std::vector<ShopData> shopDatas;
    bool isMonsterRound = false;
    // The groups a monster round without scripted enemies draws from; null when none is named.
    const MonsterRoundGroups* monsterRoundGroups = nullptr;
    // Empty: the bot's name is drawn from the player-name list.
    std::string enemyName;
    // A scripted enemy team; empty means the enemy side is generated.
    std::vector<GameCharacterData> enemyData;

    // The shop step at `shopDataIndex`: the scripted step while the index is within shopDatas,
    // then the closed shop when closeShopAfterShopDatas is set, else the free hero shop.
    ShopData GetShopData(int shopDataIndex) const;

    // Refuses unknown ids, enemies off the enemy half of the board or sharing a cell, and a
    // monster round that has neither scripted enemies nor a group to draw from.
    static void Load(Engine::AssetReader& reader, RoundData& out, const ConfigDatabase& database);
};

} // namespace Quellor::Game
