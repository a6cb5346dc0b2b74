#pragma once
// The battle scene's one authority on whether a fight is on: the lead-in, the fight proper, and
// its end with the recorded outcome of each fight of the run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/battle/CombatHistory.h"

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class CombatManager : public Engine::SingletonComponent<CombatManager> {
public:
    using OnRoundStateChanged = Engine::Event<>;
    using OnCombatEndEvent = Engine::Event<bool>;

    static constexpr int LeadInMilliseconds = 2000;
    static constexpr int EmptySideMilliseconds = 500;
    // A last resort against a fight that cannot end (shields and armour outgrowing all damage):
    // past this much fight time, every character loses a growing share of its max health each
    // second (OvertimeShareStep more each second) until a side falls. Tuned fights end well before.
    static constexpr float OvertimeAfterSeconds = 90.0f;
    static constexpr float OvertimeShareStep = 0.05f;

    bool autoStartCombat = false;
    Tovane::BaseServices::Audio::SoundFileObject* combatStartSound = nullptr;
    std::vector<CombatHistory> combatResults;
    bool isCombat = false;
    OnRoundStateChanged onBeforeCombatStart;
    OnRoundStateChanged onCombatStart;
    OnCombatEndEvent onCombatEnd;

    bool IsCombat() const { return isCombat; }
    const std::vector<CombatHistory>& CombatResults() const { return combatResults; }
    int WinCount() const;
    void SetCombatResults(std::vector<CombatHistory> results) { combatResults = std::move(results); }

    // Returns at once; the lead-in and the fight's start run in game time.
    void StartCombat();
    void OnAllPlayerCharactersDied();
    void OnAllEnemyCharactersDied();
    void EndCombat();

    // Seconds of game time since the fight proper began; 0 outside fights.
    float CombatTime() const { return combatTime; }

    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Task<void> StartCombatAsync();
    Engine::Task<void> AutoStartAsync();
    CombatType CurrentRoundType() const;
    void LoseLife();
    void ApplyOvertimeDamage(float share);

    Engine::Subscription enemyDiedSubscription;
    Engine::Subscription playerDiedSubscription;
    float combatTime = 0.0f;
    int overtimeTicks = 0;
};

} // namespace Quellor::Game
