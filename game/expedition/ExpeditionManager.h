#pragma once
// The run's flow through its rounds: the current round, the player's lives, and the round-start
// announcement that every board character sets itself up on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/battle/IRoundFlow.h"
#include "game/content/RoundData.h"

namespace Quellor::Game {

class CampaignLevelData;

class ExpeditionManager : public Engine::SingletonComponent<ExpeditionManager>, public IRoundFlow {
public:
    // The level being played; a scene without one plays a default round.
    const CampaignLevelData* levelData = nullptr;
    int round = 0;
    // The round a restored run resumed at; -1 in a fresh run. Whoever restores a saved run sets it
    // before the run starts, so the run itself knows whether to place the level's starting heroes.
    int startingRound = -1;
    using OnRoundStateChanged = Engine::Event<int, const RoundData&>;
    OnRoundStateChanged onRoundStart;
    OnRoundStateChanged onSwitchToCombat;
    OnRoundStateChanged onRoundEnd;
    Engine::Event<int> onPlayerHealthChanged;

    int PlayerHealth() const { return playerHealth; }
    int StartingRound() const { return startingRound; }
    bool IsFreshRun() const { return startingRound < 0; }
    void SetPlayerHealth(int value) { playerHealth = value; }
    // Takes one life and announces the new count.
    void LoseHealth() override;
    // The data of the current round; a round past the level's list (or no level) reads as a
    // default bot round, so the fight still has a type.
    const RoundData& GetRoundData() const override;
    // Called by the fight's end: the round index moves on to the coming round.
    void OnExpeditionEnd() override;
    // Announces the start of the current round.
    void StartRound();
    // Announces the fight of the current round once until the fight starts; a second call while
    // switching does nothing.
    void SwitchToCombat();
    // After the end screen: announces the round's end, then five frames later the next round.
    void EndRound();

    // The fight's view of the run.
    RoundEvent& RoundStarted() override { return onRoundStart; }
    RoundEvent& CombatSwitched() override { return onSwitchToCombat; }
    RoundEvent& RoundEnded() override { return onRoundEnd; }
    int CurrentRound() const override { return round; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> EndRoundAsync();
    // A fresh run gets the level's lives and its starting heroes; a restored one keeps what was restored.
    Engine::Task<void> StartRun();

    bool switchingToCombat = false;
    Engine::Subscription combatStartSubscription;
    int playerHealth = 0;
};

} // namespace Quellor::Game
