#pragma once
// The run's purse, as far as a fight pays into it (gold found on kills). The run's economy
// provides it through Engine::ProviderSlot<IGoldWallet>.
#include "engine/core/ProviderSlot.h"

namespace Quellor::Game {

class IGoldWallet {
public:
    virtual ~IGoldWallet() = default;
    virtual void GainGold(int amount) = 0;

    // The scene's purse, or null (then the gold is not kept).
    static IGoldWallet* Current() { return Engine::ProviderSlot<IGoldWallet>::Get(); }
};

} // namespace Quellor::Game
