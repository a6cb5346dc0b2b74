#pragma once
// The small card of one reward on the combat-end screen: the reward's picture, its title and
// how many were won.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class RewardConfig;
class RewardData;

class EndScreenRewardCard : public Engine::Component {
public:
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Image> rewardImage;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> countText;

    // `config` may be null: the card then shows the reward id and the count.
    void Init(const RewardData& reward, const RewardConfig* config);
};

} // namespace Quellor::Game
