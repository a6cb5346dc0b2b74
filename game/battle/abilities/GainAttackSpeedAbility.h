#pragma once
// An active buff: each cast makes the caster attack faster for the rest of the round, the bonus
// growing with every cast (one modifier on "attack_speed", changed in place).
#include <memory>

#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/StatModifier.h"

namespace Engine {
class Transform;
}

namespace Quellor::Game {

class GainAttackSpeedAbility : public AbilityKind<GainAttackSpeedAbility> {
public:
    // A burst that sits on the caster at each cast.
    Engine::PrefabRef effect;
    // The modifier this copy has put on its owner this round; the owner's stat holds this very
    // object. None before the round's first cast.
    std::shared_ptr<StatModifier> tempAttackSpeedModifier;

    GainAttackSpeedAbility() = default;
    // A copy has buffed nothing yet.
    GainAttackSpeedAbility(const GainAttackSpeedAbility& other);

    const char* TypeName() const override { return "GainAttackSpeedAbility"; }
    bool CanUse(CharacterBase&) override { return true; }
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    // Takes the buff off.
    void ResetAbility(CharacterBase& character) override;

    void SpawnParticle(Engine::Transform& parent);

protected:
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;
};

} // namespace Quellor::Game
