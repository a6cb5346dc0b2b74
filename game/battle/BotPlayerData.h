#pragma once
// One bot player as the enemy side fields it: name, icon, team records and the power-up it took
// in each round.
#include <map>
#include <string>
#include <vector>

#include "game/content/GameCharacterData.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

class BotPlayerData {
public:
    std::string playerName;
    // A sprite name; empty when the enemy side has no icons.
    std::string playerIcon;
    std::vector<GameCharacterData> characters;
    // Round index -> the modifier the bot took in that round.
    std::map<int, StatModifier> powerUps;
};

} // namespace Quellor::Game
