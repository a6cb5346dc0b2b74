#pragma once
// The gold of the running expedition, which the shop spends between fights: a singleton of the
// battle scene. Every round pays its round gold once when it starts (also across a resumed run);
// purchases spend, sales and on-kill abilities gain; every change is announced and saved with the
// run. It is not the menu currency "gold".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/battle/IGoldWallet.h"
#include "game/content/RoundData.h"

namespace Quellor::Game {

class GameEconomyManager : public Engine::SingletonComponent<GameEconomyManager>, public IGoldWallet {
public:
    using OnGoldChanged = Engine::Event<int>;

    int currentGold = 0;
    // The current round's gold has been paid; saved and restored with the run.
    bool hasGainedLastRoundGold = false;
    // Raised with the new total after every change.
    OnGoldChanged onGoldChanged;

    int CurrentGold() const { return currentGold; }
    bool HasGainedLastRoundGold() const { return hasGainedLastRoundGold; }
    void SetHasGainedLastRoundGold(bool value) { hasGainedLastRoundGold = value; }
    // The current level's gold per round; empty without a level.
    const std::vector<int>& RoundGolds() const;

    // RoundGolds[round], or the last entry for a later round; 0 without a level.
    int GetRoundGold(int round) const;
    // Adds, announces and asks for a save.
    void GainGold(int amount) override;
    // Subtracts, announces and asks for a save; nothing at all when the gold does not suffice.
    void SpendGold(int amount);
    bool CanPayGold(int amount) const { return currentGold >= amount; }
    // Sets the gold without an announcement or a save (the run save restoring it).
    void SetGold(int gold) { currentGold = gold; }

    // Pays the round's gold unless this is the resumed round whose gold was already paid.
    void OnRoundStart(int round, const RoundData& roundData);
    // The next round's gold is still to be paid.
    void OnCombatEnd(bool hasWin);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
