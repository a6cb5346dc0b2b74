#pragma once
// The run's chosen power-ups: a singleton of the battle scene. Each is a stat modifier keyed by
// "selected_power_up", an underscore and the round it was taken in; the run save keeps them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "engine/json/OrderedMap.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

class GamePowerUpManager : public Engine::SingletonComponent<GamePowerUpManager> {
public:
    Engine::OrderedMap<std::string, StatModifier> playerPowerUps;

    // Adds every entry; a key already held is logged and keeps its first modifier.
    void SetPlayerPowerUps(const Engine::OrderedMap<std::string, StatModifier>& powerUps);
};

} // namespace Quellor::Game
