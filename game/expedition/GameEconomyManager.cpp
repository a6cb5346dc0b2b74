/*
 * Pays a round's gold when the round starts and keeps the running total. GainGold and SpendGold
 * both change the total first, then raise onGoldChanged, then request a save, so listeners read
 * the new value. The hasGainedLastRoundGold flag links the two event handlers: a paid round sets
 * it and the end of a fight clears it.
 */
#include "game/expedition/GameEconomyManager.h"

#include "game/battle/CombatManager.h"
#include "game/battle/IRoundFlow.h"
#include "game/battle/IExpeditionSaveSystem.h"
#include "game/content/CampaignLevelData.h"
#include "game/expedition/ExpeditionManager.h"

namespace Quellor::Game {

void GameEconomyManager::Awake() {
    SingletonComponent::Awake();
    // Other code can now pay in through IGoldWallet without knowing this class; OnDestroy
    // withdraws the same registration.
    Engine::ProviderSlot<IGoldWallet>::Provide(*this, *this);
}

void GameEconomyManager::Start() {
    if (ExpeditionManager* expedition = ExpeditionManager::Instance())
        subscriptions += expedition->onRoundStart.Subscribe(
            [this](int round, const RoundData& roundData) { OnRoundStart(round, roundData); });
    if (CombatManager* combat = CombatManager::Instance())
        subscriptions += combat->onCombatEnd.Subscribe([this](bool hasWin) { OnCombatEnd(hasWin); });
}

void GameEconomyManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    Engine::ProviderSlot<IGoldWallet>::Withdraw(*this);
}

const std::vector<int>& GameEconomyManager::RoundGolds() const {
    // Static because the method returns a reference, which must stay valid when there is no level
    // to point into.
    static const std::vector<int> none;
    const IRoundFlow* flow = IRoundFlow::Current();
    const CampaignLevelData* level = flow != nullptr ? flow->GetCurrentLevelData() : nullptr;
    return level != nullptr ? level->RoundGolds : none;
}

// Rounds outside the list get the last entry. With golds 10, 5, 3, round 1 pays 5, round 7 pays 3,
// and so does a negative round.
int GameEconomyManager::GetRoundGold(int round) const {
    const std::vector<int>& golds = RoundGolds();
    if (golds.empty()) return 0;
    if (round >= 0 && round < static_cast<int>(golds.size())) return golds[static_cast<std::size_t>(round)];
    return golds.back();
}

void GameEconomyManager::GainGold(int amount) {
    currentGold += amount;
    onGoldChanged.Raise(currentGold);
    IExpeditionSaveSystem::Request();
}

void GameEconomyManager::SpendGold(int amount) {
    // A refusal raises no event and returns nothing, so a caller that must know has to compare
    // CurrentGold first. Spending 5 of 5 is allowed and leaves 0.
    if (currentGold < amount) return;
    currentGold -= amount;
    onGoldChanged.Raise(currentGold);
    IExpeditionSaveSystem::Request();
}

void GameEconomyManager::OnRoundStart(int round, const RoundData&) {
    const ExpeditionManager* expedition = ExpeditionManager::Instance();
    const int startingRound = expedition != nullptr ? expedition->StartingRound() : -1;
    // Only the starting round can be skipped. With starting round 4 and the flag already set,
    // round 4 pays nothing and round 5 pays as usual.
    if (round != startingRound || !hasGainedLastRoundGold) {
        // Set before GainGold, because GainGold requests the save and the flag has to go with the
        // gold.
        hasGainedLastRoundGold = true;
        GainGold(GetRoundGold(round));
    } else {
        // Nothing is paid, but listeners still need the total to show.
        onGoldChanged.Raise(currentGold);
    }
}

void GameEconomyManager::OnCombatEnd(bool) {
    hasGainedLastRoundGold = false;
    IExpeditionSaveSystem::Request();
}

} // namespace Quellor::Game
