#pragma once
// What the enemy side needs of the run's power-ups: whether a round may take one, an offer drawn
// by rarity, and handing a bot's picks to the units it fields. The run's power-up manager
// provides it through Engine::ProviderSlot<IPowerUpSource>.
#include <map>
#include <vector>

#include "engine/core/ProviderSlot.h"
#include "game/content/PowerUpData.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

class IPowerUpSource {
public:
    virtual ~IPowerUpSource() = default;
    virtual bool CanShowPowerUp(int round) const = 0;
    // Up to three entries, never the same one twice; may be empty.
    virtual std::vector<PowerUpData::RarityData> SelectThreePowerUp() = 0;
    // Makes the picks (round -> modifier) the enemy side's power-ups for this fight.
    virtual void AddEnemyPowerUp(const std::map<int, StatModifier>& statModifiers) = 0;

    // The scene's power-ups, or null (then bots take none).
    static IPowerUpSource* Current() { return Engine::ProviderSlot<IPowerUpSource>::Get(); }
};

} // namespace Quellor::Game
