#pragma once
// An active strike: at the attack moment of the ability animation the caster's current target
// takes one hit built from the caster's stats and the star level's modifiers, at once or
// carried by a projectile.
#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class CommonAnimationAbility : public AbilityKind<CommonAnimationAbility, AnimationAbility> {
public:
    // Of the animation duration: how long a projectile flies.
    static constexpr float ProjectileFlightShare = 0.2f;

    // Empty: the strike lands at once.
    Engine::PrefabRef projectile;

    CommonAnimationAbility() = default;
    CommonAnimationAbility(const CommonAnimationAbility& other) : AbilityKind(other), projectile(other.projectile) {}

    const char* TypeName() const override { return "CommonAnimationAbility"; }
    // A current target within attack range.
    bool CanUse(CharacterBase& character) override;
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;

protected:
    void OnAttackEventReceived() override;
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;

private:
    void Strike(CharacterBase& caster);
};

} // namespace Quellor::Game
