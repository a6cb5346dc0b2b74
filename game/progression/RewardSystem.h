#pragma once
// Pays out rewards and keeps the last finished run's rewards for the menu to show: a singleton
// of the scenes. A level's rewards are its list followed by its experience.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "game/progression/RewardData.h"

namespace Quellor::Game {

class RewardSystem : public Engine::SingletonComponent<RewardSystem> {
public:
    // The rewards of one level index, with the experience it pays.
    struct ExpeditionRewards {
        std::vector<RewardData> rewards;
        int exp = 0;
    };

    // Per level index; the last entry serves every later level.
    std::vector<ExpeditionRewards> expeditionRewards;
    // The last finished run's rewards; absent until a run ends with lives left.
    std::optional<std::vector<RewardData>> CollectedExpeditionRewardDatas;

    // A copy of the level's rewards followed by {"exp", its experience}; empty, with a warning,
    // for a negative index or when no rewards are set.
    std::vector<RewardData> GetExpeditionRewards(int expeditionIndex) const;
    // Pays every reward in list order by its id; kinds this build does not hold are skipped.
    void ClaimRewards(const std::vector<RewardData>& rewards);
};

} // namespace Quellor::Game
