#include "game/expedition/GameEconomyManager.h"

namespace Quellor::Game {

void GameEconomyManager::Awake() {
    SingletonComponent::Awake();
    ProviderSlot<IGoldWallet>::Provide(*this, *this);
}

void GameEconomyManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    ProviderSlot<IGoldWallet>::Withdraw(*this);
}

void GameEconomyManager::GainGold(int amount) {
    currentGold += amount;
    onGoldChanged.Raise(currentGold);
}

} // namespace Quellor::Game
