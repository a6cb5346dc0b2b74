#pragma once
// What a finished expedition yields, by campaign level index (rewards and experience), and the
// scripted first chests, handed out in order.
#include <vector>

#include "game/content/ExpeditionChestReward.h"
#include "game/content/ExpeditionRewards.h"

namespace Quellor::Game {

class RewardConfigs;

class ExpeditionRewardDatas {
public:
    std::vector<ExpeditionRewards> expeditionRewardsList;
    std::vector<int> expeditionExperienceList;
    std::vector<ExpeditionChestReward> expeditionChestRewards;

    // Both tables must hold an entry per level (the last entry serves the levels past the end);
    // a scripted chest must name a chest configuration of `configs`.
    static void Load(Engine::AssetReader& reader, ExpeditionRewardDatas& out, const RewardConfigs& configs);
};

} // namespace Quellor::Game
