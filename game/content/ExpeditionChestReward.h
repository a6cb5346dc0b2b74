#pragma once
// One scripted chest of a new player: the chest configuration it names (the id or a part of one),
// its fixed contents, and its unlock minutes (-1 for the configuration's own time).
#include <string>
#include <vector>

#include "game/content/RewardData.h"

namespace Quellor::Game {

class ExpeditionChestReward {
public:
    std::string chestId;
    std::vector<RewardData> rewards;
    int minutes = -1;
};

} // namespace Quellor::Game
