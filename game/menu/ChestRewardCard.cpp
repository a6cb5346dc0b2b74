#include "game/menu/ChestRewardCard.h"

namespace Quellor::Game {

void ChestRewardCard::Init(const RewardData& data, RewardCardStyle cardStyle, bool) { RewardCard::Init(data, cardStyle, false); }

} // namespace Quellor::Game
