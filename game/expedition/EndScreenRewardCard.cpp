#include "game/expedition/EndScreenRewardCard.h"

#include <string>

#include "game/content/RewardConfig.h"
#include "game/content/RewardData.h"

namespace Quellor::Game {

void EndScreenRewardCard::Init(const RewardData& reward, const RewardConfig* config) {
    if (Engine::Image* image = rewardImage.Get()) image->SetSprite(config != nullptr ? config->Icon : std::string());
    if (Engine::Image* back = background.Get()) back->SetSprite(config != nullptr ? config->Background : std::string());
    if (Engine::Text* title = titleText.Get()) title->SetText(config != nullptr ? config->Title : reward.RewardId);
    if (Engine::Text* count = countText.Get()) count->SetText("x" + std::to_string(reward.Count));
}

} // namespace Quellor::Game
