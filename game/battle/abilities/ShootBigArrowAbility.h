#pragma once
// Shoots a piercing arrow at the opponent standing farthest from the caster; the arrow hurts every
// opponent it passes through on its way.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class ShootBigArrowAbility : public AbilityKind<ShootBigArrowAbility, AnimationAbility> {
public:
    // A template with a CollidableProjectile.
    Engine::PrefabRef arrowPrefab;
    // World units per second; the flight time is the distance at the release over this.
    float arrowSpeed = 10.0f;
    // The target of the latest cast.
    Engine::Handle<CharacterBase> furthestEnemy;

    const char* TypeName() const override { return "ShootBigArrowAbility"; }
    bool CanUse(CharacterBase& character) override;
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;

protected:
    void OnAttackEventReceived() override;
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;
};

} // namespace Quellor::Game
