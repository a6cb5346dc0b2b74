#include "game/expedition/ExpeditionManager.h"

#include <exception>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/IExpeditionSaveSystem.h"
#include "game/content/CampaignLevelData.h"
#include "game/expedition/ExpeditionEntity.h"
#include "game/expedition/GameIngredientController.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/QuellorAnalytics.h"
#include "game/progression/RewardSystem.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

int ActiveLevelIndex() {
    const auto* levels = TovaneServices::LevelService();
    return levels != nullptr ? levels->ActiveLevelIndex() : 0;
}

} // namespace

void ExpeditionManager::Awake() {
    SingletonComponent::Awake();
    Engine::ProviderSlot<IRoundFlow>::Provide(*this, *this);
    Engine::ProviderSlot<IExpeditionGoal>::Provide(*this, *this);
}

void ExpeditionManager::Start() {
    if (CombatManager* combat = CombatManager::Instance())
        combatStartSubscription = combat->onCombatStart.Subscribe([this] { switchingToCombat = false; });
    StartRun().Forget(*this);
}

void ExpeditionManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    Engine::ProviderSlot<IRoundFlow>::Withdraw(*this);
    Engine::ProviderSlot<IExpeditionGoal>::Withdraw(*this);
}

Engine::Task<void> ExpeditionManager::StartRun() {
    co_await Engine::Delay(RunStartMilliseconds, Engine::DelayType::RealTime);
    const CampaignLevelData* level = GetCurrentLevelData();
    if (level == nullptr) co_return;
    IExpeditionSaveSystem* save = IExpeditionSaveSystem::Current();
    if (save != nullptr && save->HasExpeditionData()) {
        save->LoadExpeditionData();
        startingRound = round + 1;
    } else if (IsFreshRun()) {
        playerHealth = level->MaxHealth;
        QuellorAnalytics::SendExpeditionStartedEvent(false, ActiveLevelIndex());
        // Only a fresh run gets the level's heroes, so a restored board never gets them on top.
        if (GameCharacterManager* roster = GameCharacterManager::Instance()) roster->CreateStartingCharacters(*level);
    }
    if (RewardSystem* rewards = RewardSystem::Instance())
        if (auto* collected = rewards->CollectedExpeditionRewardDatas()) collected->clear();

    co_await Engine::Delay(FirstRoundMilliseconds, Engine::DelayType::RealTime);
    if (mainMusic != nullptr)
        if (auto* audio = TovaneServices::AudioService()) audio->FadeMusicIn(mainMusic, 1.0f, true);
    round = IsFreshRun() ? 0 : startingRound;
    StartRound();
}

void ExpeditionManager::LoseHealth() {
    --playerHealth;
    onPlayerHealthChanged.Raise(playerHealth);
}

const CampaignLevelData* ExpeditionManager::GetCurrentLevelData() const {
    if (levelData != nullptr) return levelData;
    const auto* levels = TovaneServices::LevelService();
    if (levels == nullptr) return nullptr;
    const auto config = levels->ActiveLevelConfig();
    return config != nullptr ? dynamic_cast<const CampaignLevelData*>(config->GetLevelData()) : nullptr;
}

int ExpeditionManager::RoundCount() const {
    const CampaignLevelData* level = GetCurrentLevelData();
    return level != nullptr ? static_cast<int>(level->RoundDatas.size()) : 0;
}

int ExpeditionManager::PlayerMaxHealth() const {
    const CampaignLevelData* level = GetCurrentLevelData();
    return level != nullptr ? level->MaxHealth : 0;
}

int ExpeditionManager::MaxWinCount() const {
    const CampaignLevelData* level = GetCurrentLevelData();
    return level != nullptr ? level->MaxWinCount : 0;
}

const RoundData& ExpeditionManager::GetRoundData() const {
    static const RoundData defaultRound;
    if (const RoundData* data = GetRoundData(round)) return *data;
    return defaultRound;
}

const RoundData* ExpeditionManager::GetRoundData(int index) const {
    const CampaignLevelData* level = GetCurrentLevelData();
    return level != nullptr ? level->GetRoundData(index) : nullptr;
}

bool ExpeditionManager::IsGameCompleted() const {
    const CombatManager* combat = CombatManager::Instance();
    const int wins = combat != nullptr ? combat->WinCount() : 0;
    return wins >= MaxWinCount() || playerHealth <= 0 || round >= RoundCount();
}

void ExpeditionManager::OnExpeditionEnd() {
    CurrentState = ExpeditionState::EndScreen;
    const CampaignLevelData* level = GetCurrentLevelData();
    const CombatManager* combat = CombatManager::Instance();
    const int wins = combat != nullptr ? combat->WinCount() : 0;
    const bool goesOn = wins < MaxWinCount() && playerHealth >= 1 && round + 1 < RoundCount();
    if (level != nullptr && !goesOn) CompleteExpedition(wins);
    IncreaseRound();
}

void ExpeditionManager::CompleteExpedition(int winCount) {
    if (playerHealth > 0) GrantRewards();
    if (LeaderboardSystem* leagues = LeaderboardSystem::Instance())
        leagues->OnExpeditionCompleted(playerHealth > 0, playerHealth, winCount);
    PatchSavedRun();
    // The "cup" parameter carries the run's wins.
    QuellorAnalytics::SendExpeditionEndedEvent(playerHealth, winCount, ActiveLevelIndex());
    if (IExpeditionSaveSystem* save = IExpeditionSaveSystem::Current()) save->ResetExpeditionData();
    if (auto* levels = TovaneServices::LevelService()) levels->LevelCompleted(playerHealth > 0);
}

void ExpeditionManager::GrantRewards() {
    RewardSystem* rewards = RewardSystem::Instance();
    if (rewards == nullptr) {
        Engine::Log::Error("No RewardSystem in the battle scene: the run's rewards cannot be paid");
        return;
    }
    auto* levels = TovaneServices::LevelService();
    Rewards = rewards->GetExpeditionRewards(levels != nullptr ? levels->GetCurrentLevelIndex() : 0);
    // Herbs picked in the run become ingredients, after the level's own rewards.
    if (const auto* herbs = Engine::FindObjectOfType<GameIngredientController>())
        for (const auto& [ingredientId, count] : herbs->CollectedIngredients())
            Rewards.emplace_back("ingredient", ingredientId, count);
    rewards->ClaimRewards(Rewards);
    rewards->SetCollectedExpeditionRewardDatas(Rewards);
}

void ExpeditionManager::PatchSavedRun() const {
    // The saved run was written before this fight, and no snapshot is taken once the run is over.
    const IExpeditionSaveSystem* save = IExpeditionSaveSystem::Current();
    ExpeditionEntity* saved = save != nullptr ? save->GetExpeditionData() : nullptr;
    const CombatManager* combat = CombatManager::Instance();
    if (saved == nullptr || combat == nullptr || combat->CombatResults().empty()) return;
    if (combat->CombatResults().back().hasWin) {
        if (!saved->combatResults) saved->combatResults.emplace();
        saved->combatResults->emplace_back(GetRoundData().isMonsterRound ? CombatType::Monster : CombatType::Player,
                                           true);
    } else {
        saved->health = 0;
    }
}

void ExpeditionManager::IncreaseRound() {
    ++round;
    if (IExpeditionSaveSystem* save = IExpeditionSaveSystem::Current()) save->SaveExpeditionData();
}

void ExpeditionManager::StartRound() {
    onRoundStart.Raise(round, GetRoundData());
    CurrentState = ExpeditionState::Shop;
}

void ExpeditionManager::SwitchToCombat() {
    if (switchingToCombat) return;
    switchingToCombat = true;
    onSwitchToCombat.Raise(round, GetRoundData());
    CurrentState = ExpeditionState::Combat;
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
