#include "game/expedition/GameEconomyManager.h"

namespace Quellor::Game {

Engine::Handle<GameEconomyManager> GameEconomyManager::instance;

GameEconomyManager* GameEconomyManager::Instance() { return instance.Get(); }

void GameEconomyManager::Awake() { instance = this; }

void GameEconomyManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void GameEconomyManager::GainGold(int amount) {
    currentGold += amount;
    onGoldChanged.Raise(currentGold);
}

} // namespace Quellor::Game
