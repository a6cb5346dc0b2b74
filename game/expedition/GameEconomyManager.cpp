#include "game/expedition/GameEconomyManager.h"

#include "game/battle/IExpeditionSaveSystem.h"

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
    if (IExpeditionSaveSystem* save = IExpeditionSaveSystem::Current()) save->SaveExpeditionData();
}

void GameEconomyManager::SpendGold(int amount) {
    if (currentGold < amount) return;
    currentGold -= amount;
    onGoldChanged.Raise(currentGold);
    if (IExpeditionSaveSystem* save = IExpeditionSaveSystem::Current()) save->SaveExpeditionData();
}

} // namespace Quellor::Game
