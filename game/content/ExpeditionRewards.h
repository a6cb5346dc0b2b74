#pragma once
// The rewards of one finished expedition of a campaign level.
#include <vector>

#include "game/content/RewardData.h"

namespace Quellor::Game {

class ExpeditionRewards {
public:
    std::vector<RewardData> expeditionRewards;
};

} // namespace Quellor::Game
