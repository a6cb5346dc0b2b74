#pragma once
// The card of hero cards won: the hero's picture, role and name, and in the detailed style its
// level and its progress toward the next level-up.
#include "engine/ui/Slider.h"
#include "game/menu/RewardCard.h"

namespace Quellor::Game {

class CharacterRewardCard : public RewardCard {
public:
    static constexpr const char* LevelFormat = "Level {0}";

    // Set by the template.
    Engine::Handle<Engine::Image> roleImage;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> currentCardCountText;
    Engine::Handle<Engine::Slider> slider;

    void Init(const RewardData& data, RewardCardStyle cardStyle, bool newReward) override;
};

} // namespace Quellor::Game
