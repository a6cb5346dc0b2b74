#pragma once
// Channels a beam from the caster to its current target for the length of the ability animation
// and hits the target in `damageCount` equal steps along the way; the damage is timed, not tied to
// the animation's hit moment.
#include <string>

#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class ChanellingMagicAttackAbility : public AbilityKind<ChanellingMagicAttackAbility> {
public:
    // The beam template; a LineRendererProjectile on its root.
    Engine::PrefabRef lineRendererProjectile;
    // Damage steps per cast; at least 1.
    int damageCount = 1;

    const char* TypeName() const override { return "ChanellingMagicAttackAbility"; }
    // True while the caster's current target is within its attack range.
    bool CanUse(CharacterBase& character) override;
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;

protected:
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;
};

} // namespace Quellor::Game
