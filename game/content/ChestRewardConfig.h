#pragma once
// The reward budget of one kind of chest: what its drawn contents may add up to.
#include "game/content/ChestType.h"

namespace Quellor::Game {

class ChestRewardConfig {
public:
    ChestType chestType = ChestType::Small;
    int chestPower = 0;
};

} // namespace Quellor::Game
