#pragma once
// The card of ingredients won: the ingredient's picture and name from the recipe book.
#include "game/menu/RewardCard.h"

namespace Quellor::Game {

class IngredientRewardCard : public RewardCard {
public:
    void Init(const RewardData& data, RewardCardStyle cardStyle, bool newReward) override;
};

} // namespace Quellor::Game
