/*
 * Loads one campaign round and picks the shop step for a given index. Monster groups and enemy
 * teams are resolved through the config database, which must already hold the groups a round
 * names.
 */
#include "game/content/RoundData.h"

#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

ShopData RoundData::GetShopData(int shopDataIndex) const {
    // With two scripted steps, indexes 0 and 1 return them; 2 and above, or a negative index, get
    // the closed or the free hero shop.
    if (shopDataIndex >= 0 && shopDataIndex < static_cast<int>(shopDatas.size()))
        return shopDatas[static_cast<std::size_t>(shopDataIndex)];
    return closeShopAfterShopDatas ? ShopData::ClosedShop() : ShopData::FreeHeroShop();
}

void RoundData::Load(Engine::AssetReader& reader, RoundData& out, const ConfigDatabase& database) {
    reader.Optional("closeShopAfterShopDatas", out.closeShopAfterShopDatas);
    out.shopDatas.clear();
    reader.OptionalObjects("shopDatas", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        ShopData shop;
        ShopData::Load(entry, shop);
        out.shopDatas.push_back(shop);
    });
    reader.Required("isMonsterRound", out.isMonsterRound);
    std::string groupsId;
    reader.Optional("monsterRoundGroups", groupsId);
    out.monsterRoundGroups = nullptr;
    if (!groupsId.empty()) {
        // The round keeps only a pointer, so the groups must outlive it.
        out.monsterRoundGroups = database.FindMonsterRoundGroups(groupsId);
        if (out.monsterRoundGroups == nullptr)
            reader.Fail("monsterRoundGroups", "unknown monster round groups '" + groupsId + "'");
    }
    reader.Optional("enemyName", out.enemyName);
    out.enemyData.clear();
    // isMonsterRound is passed on here, so it has to be read before the enemy team.
    if (reader.Has("enemyData"))
        database.LoadEnemyTeam(reader, "enemyData", out.isMonsterRound, Engine::ListRule::AllowEmpty, out.enemyData);
    if (out.isMonsterRound && out.enemyData.empty() && out.monsterRoundGroups == nullptr)
        reader.Fail("monsterRoundGroups", "a monster round without enemyData must name its monster groups");
}

} // namespace Quellor::Game
