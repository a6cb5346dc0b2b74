#include "game/expedition/ExpeditionManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CampaignLevelData.h"

namespace Quellor::Game {

void ExpeditionManager::Awake() {
    SingletonComponent::Awake();
    ProviderSlot<IRoundFlow>::Provide(*this, *this);
}

void ExpeditionManager::Start() {
    if (CombatManager* combat = CombatManager::Instance())
        combatStartSubscription = combat->onCombatStart.Subscribe([this] { switchingToCombat = false; });
    StartRun().Forget(*this);
}

Engine::Task<void> ExpeditionManager::StartRun() {
    // The task stage follows every start of this frame, so the board's cells exist by then.
    co_await Engine::Yield();
    if (!IsFreshRun() || levelData == nullptr) co_return;
    playerHealth = levelData->MaxHealth;
    if (GameCharacterManager* roster = GameCharacterManager::Instance()) roster->CreateStartingCharacters(*levelData);
}

void ExpeditionManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    ProviderSlot<IRoundFlow>::Withdraw(*this);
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

void ExpeditionManager::SwitchToCombat() {
    if (switchingToCombat) return;
    switchingToCombat = true;
    onSwitchToCombat.Raise(round, GetRoundData());
}

void ExpeditionManager::EndRound() { EndRoundAsync().Forget(*this); }

Engine::Task<void> ExpeditionManager::EndRoundAsync() {
    try {
        onRoundEnd.Raise(round, GetRoundData());
        co_await Engine::DelayFrame(5);
        StartRound();
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Error in EndRound: ") + error.what());
    }
}

} // namespace Quellor::Game
