#include "game/expedition/ExpeditionManager.h"

#include "game/expedition/CampaignLevelData.h"

namespace Quellor::Game {

Engine::Handle<ExpeditionManager> ExpeditionManager::instance;

ExpeditionManager* ExpeditionManager::Instance() { return instance.Get(); }

void ExpeditionManager::Awake() { instance = this; }

void ExpeditionManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void ExpeditionManager::LoseHealth() {
    --playerHealth;
    onPlayerHealthChanged.Raise(playerHealth);
}

const RoundData& ExpeditionManager::GetRoundData() const {
    static const RoundData defaultRound;
    if (levelData != nullptr)
        if (const RoundData* data = levelData->GetRoundData(round)) return *data;
    return defaultRound;
}

void ExpeditionManager::OnExpeditionEnd() { ++round; }

void ExpeditionManager::StartRound() { onRoundStart.Raise(round, GetRoundData()); }

} // namespace Quellor::Game
