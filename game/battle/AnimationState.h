#pragma once
// Which kind of animation a character's model is playing.
namespace Quellor::Game {

enum class AnimationState { idle = 0, attacking = 1, usingAbility = 2, dead = 3, victory = 4 };

} // namespace Quellor::Game
