#pragma once
// A passive that may pay run gold whenever its character, fighting on the player's side, kills
// an opponent; a burst of coins marks each payment.
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/events/Subscription.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class GainGoldOnKillAbility : public AbilityKind<GainGoldOnKillAbility> {
public:
    // Per star level.
    std::vector<int> goldAmount;
    // Per star level, in [0, 1].
    std::vector<float> goldDropChance;
    Engine::PrefabRef goldBurstParticle;

    GainGoldOnKillAbility() = default;
    // A copy is not subscribed to anything yet.
    GainGoldOnKillAbility(const GainGoldOnKillAbility& other);

    const char* TypeName() const override { return "GainGoldOnKillAbility"; }
    bool CanUse(CharacterBase&) override { return true; }
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    void Listener(CharacterBase& character) override;
    std::string GetDescription() const override;

    void OnKilledEnemy(CharacterBase& killer);
    float GetGoldDropChance() const;
    int GetGoldAmount() const;

protected:
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;

private:
    Engine::Subscription killSubscription;
};

} // namespace Quellor::Game
