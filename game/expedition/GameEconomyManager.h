#pragma once
// The gold of the running expedition, which the shop spends between fights: a singleton of the
// battle scene. Only the gain side exists so far (sales and on-kill abilities pay into it).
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
    // Raised with the new total after every change.
    OnGoldChanged onGoldChanged;

    int CurrentGold() const { return currentGold; }

    void GainGold(int amount) override;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quellor::Game
