#include "game/expedition/GamePowerUpManager.h"

#include "engine/core/Log.h"

namespace Quellor::Game {

void GamePowerUpManager::SetPlayerPowerUps(const Engine::OrderedMap<std::string, StatModifier>& powerUps) {
    for (const auto& [key, modifier] : powerUps)
        if (!playerPowerUps.TryAdd(key, modifier)) Engine::Log::Error("Power-up " + key + " is already held");
}

} // namespace Quellor::Game
