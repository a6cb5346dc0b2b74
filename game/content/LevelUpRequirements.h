#pragma once
// The price of one hero level step in the collection: cards of that hero and gold.

namespace Quellor::Game {

struct LevelUpRequirements {
    int requiredCardCount = 0;
    int requiredGold = 0;
};

} // namespace Quellor::Game
