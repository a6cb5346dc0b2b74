#pragma once
// The card of a chest won: the base card, never marked new.
#include "game/menu/RewardCard.h"

namespace Quellor::Game {

class ChestRewardCard : public RewardCard {
public:
    void Init(const RewardData& data, RewardCardStyle cardStyle, bool newReward) override;
};

} // namespace Quellor::Game
