#pragma once
// The gold of the running expedition, which the shop spends between fights: a singleton of the
// battle scene. Sales and on-kill abilities pay into it; every change asks for a run save.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "game/battle/IGoldWallet.h"

namespace Quellor::Game {

class GameEconomyManager : public Engine::SingletonComponent<GameEconomyManager>, public IGoldWallet {
public:
    using OnGoldChanged = Engine::Event<int>;

    int currentGold = 0;
    // The current round's gold was paid; saved with the run so a resumed round does not pay twice.
    bool hasGainedLastRoundGold = false;
    // Raised with the new total after every change.
    OnGoldChanged onGoldChanged;

    int CurrentGold() const { return currentGold; }

    void GainGold(int amount) override;
    // Nothing when the gold does not cover the amount.
    void SpendGold(int amount);

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quellor::Game
