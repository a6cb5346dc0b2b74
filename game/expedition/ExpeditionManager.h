#pragma once
// The spine of a run: the round counter, the player's lives and the run's state. It starts the
// run fresh or restored, announces every round's start, switch to combat and end, decides after
// each fight whether the run goes on, and at the run's end grants the rewards, reports the result
// and closes the saved run. A singleton of the battle scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/battle/IRoundFlow.h"
#include "game/online/IExpeditionGoal.h"
#include "game/content/RoundData.h"
#include "game/expedition/ExpeditionState.h"
#include "game/content/RewardData.h"

namespace Tovane::BaseServices::Audio {
class MusicFileObject;
}

namespace Quellor::Game {

class CampaignLevelData;

class ExpeditionManager : public Engine::SingletonComponent<ExpeditionManager>, public IRoundFlow, public IExpeditionGoal {
public:
    static constexpr int RunStartMilliseconds = 40;
    static constexpr int FirstRoundMilliseconds = 10;

    // The battle music, faded in as the run starts.
    Tovane::BaseServices::Audio::MusicFileObject* mainMusic = nullptr;
    // The level being played when it is not the level service's active level (tests, tools).
    // A scene with no level at all plays bare fights: no run starts and no run ends.
    const CampaignLevelData* levelData = nullptr;
    // The round's index into the level's rounds; after the run is over, one past the last fought.
    int round = 0;
    // The round a restored run resumed at; -1 in a fresh run. A restorer that runs before the
    // run starts may set it itself; the run then keeps what was restored.
    int startingRound = -1;
    ExpeditionState CurrentState = ExpeditionState::Shop;
    // Empty until a run ends with lives left; then the rewards it granted.
    std::vector<RewardData> Rewards;
    using OnRoundStateChanged = Engine::Event<int, const RoundData&>;
    OnRoundStateChanged onRoundStart;
    OnRoundStateChanged onSwitchToCombat;
    OnRoundStateChanged onRoundEnd;
    Engine::Event<int> onPlayerHealthChanged;

    int Round() const { return round; }
    int PlayerHealth() const { return playerHealth; }
    int StartingRound() const { return startingRound; }
    bool SwitchingToCombat() const { return switchingToCombat; }
    bool IsFreshRun() const { return startingRound < 0; }
    void SetPlayerHealth(int value) { playerHealth = value; }
    void SetCurrentRound(int value) { round = value; }
    // Takes one life and announces the new count.
    void LoseHealth() override;

    // The level's data: levelData when set, else the level service's active level; null without.
    const CampaignLevelData* GetCurrentLevelData() const override;
    int RoundCount() const;
    int PlayerMaxHealth() const;
    int MaxWinCount() const override;
    // The data of the current round; a round past the level's list (or no level) reads as a
    // default bot round, so the fight still has a type.
    const RoundData& GetRoundData() const override;
    // Null at or past the number of rounds.
    const RoundData* GetRoundData(int index) const;
    // Enough wins, no lives left, or no round left.
    bool IsGameCompleted() const;

    // Called by the fight's end, after its result is recorded: the round moves on, and when the
    // run is over its rewards, result and save are settled first.
    void OnExpeditionEnd() override;
    void IncreaseRound();
    // Announces the start of the current round, then the shop phase begins.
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
    // Restores the saved run or starts a fresh one, then starts its first round.
    Engine::Task<void> StartRun();
    // The run is over: rewards, cups, the saved run's last fight, analytics, history, level result.
    void CompleteExpedition(int winCount);
    void GrantRewards();
    void PatchSavedRun() const;

    bool switchingToCombat = false;
    Engine::Subscription combatStartSubscription;
    int playerHealth = 0;
};

} // namespace Quellor::Game
