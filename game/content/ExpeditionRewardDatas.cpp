/*
 * Fills the expedition tables from one asset object, replacing whatever the target held. Rewards
 * are read first because the experience list is then measured against them: both are indexed by
 * the same level. The scripted chests come last and are checked against the already loaded chest
 * configurations passed in.
 */
#include "game/content/ExpeditionRewardDatas.h"

#include <limits>

#include "engine/json/AssetReader.h"
#include "game/content/RewardConfigs.h"

namespace Quellor::Game {

namespace {

// The member name is a parameter because levels keep their list under "expeditionRewards" and
// chests under "rewards"; an empty list is allowed in both.
void LoadRewards(Engine::AssetReader& reader, std::string_view member, std::vector<RewardData>& out) {
    out.clear();
    reader.Objects(member, Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        RewardData reward;
        RewardData::Load(entry, reward);
        out.push_back(std::move(reward));
    });
}

} // namespace

void ExpeditionRewardDatas::Load(Engine::AssetReader& reader, ExpeditionRewardDatas& out, const RewardConfigs& configs) {
    out = {};
    reader.Objects("expeditionRewardsList", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        ExpeditionRewards rewards;
        LoadRewards(entry, "expeditionRewards", rewards.expeditionRewards);
        out.expeditionRewardsList.push_back(std::move(rewards));
    });
    reader.Required("expeditionExperienceList", out.expeditionExperienceList, Engine::ListRule::NonEmpty);
    // Three reward entries need exactly three experience values, or one index would not serve both
    // lists.
    if (out.expeditionExperienceList.size() != out.expeditionRewardsList.size())
        reader.Fail("expeditionExperienceList", "must hold one value per entry of expeditionRewardsList");
    reader.Objects("expeditionChestRewards", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        ExpeditionChestReward chest;
        entry.Required("chestId", chest.chestId);
        const RewardConfig* config = configs.FindContaining(chest.chestId);
        // The empty id is refused explicitly because every string contains it. The null test must
        // stay ahead of the Id access.
        if (chest.chestId.empty() || config == nullptr || config->Id.find("chest") == std::string::npos)
            entry.Fail("chestId", "'" + chest.chestId + "' names no chest configuration");
        LoadRewards(entry, "rewards", chest.rewards);
        entry.OptionalInRange("minutes", chest.minutes, -1, std::numeric_limits<int>::max());
        out.expeditionChestRewards.push_back(std::move(chest));
    });
}

} // namespace Quellor::Game
