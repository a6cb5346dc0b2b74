#pragma once
// Where a round of the run stands: its shop phase, its fight, or the screen after the fight.
namespace Quellor::Game {

enum class ExpeditionState : int { Shop = 0, Combat = 1, EndScreen = 2 };

} // namespace Quellor::Game
