#pragma once
// A passive that shields its character once per round, on the first hit of a fight that leaves
// its health at or below a fraction of its maximum.
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/events/Subscription.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class GainShieldOnHealthDropAbility : public AbilityKind<GainShieldOnHealthDropAbility> {
public:
    // Fraction of max health at or below which the shield comes.
    float abilityActivateHealthPercentage = 0.4f;
    // Per star level: the shield as a fraction of max health.
    std::vector<float> shieldMaxHealthPercentage;
    Engine::PrefabRef gainShieldParticle;
    // Fired since the last reset.
    bool isActivated = false;

    GainShieldOnHealthDropAbility() = default;
    // A copy is armed and not subscribed to anything yet.
    GainShieldOnHealthDropAbility(const GainShieldOnHealthDropAbility& other);

    const char* TypeName() const override { return "GainShieldOnHealthDropAbility"; }
    bool CanUse(CharacterBase&) override { return false; }
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    void Listener(CharacterBase& character) override;
    void ResetAbility(CharacterBase& character) override;
    void ClearAbility(CharacterBase& character) override;
    std::string GetDescription() const override;

    void CheckConditions(CharacterBase& character);
    float GetShieldMaxHealthPercentage() const;

protected:
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;

private:
    Engine::Subscription damageSubscription;
};

} // namespace Quellor::Game
