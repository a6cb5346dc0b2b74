#pragma once
// The ranged heroes' attack: the ranged swing, then on the attack event one pooled projectile from
// the hero's spawn point, flying for a fixed share of the attack cooldown; its landing hits the
// target of that moment. Each hero names its template, spawn point, damage type and arc.
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/DamageType.h"

namespace Quellor::Game {

class RangedCombatController : public CharacterCombatController {
public:
    Engine::Task<void> AttackAsync(Engine::CancellationToken token) override;
    void OnAttackTriggered() override;
    // The spawn point, or the hero itself when none is set.
    Engine::Transform& GetProjectileSpawnTransform() override;

protected:
    // `arcHeight` is used only by parabolic projectiles, and only when positive.
    RangedCombatController(float flightTimeFactor, DamageType damageType, float arcHeight = 0.0f)
        : flightTimeFactor(flightTimeFactor), damageType(damageType), arcHeight(arcHeight) {}

    virtual const Engine::PrefabRef& ProjectileTemplate() const = 0;
    // Null when the template gave none.
    virtual Engine::Transform* ProjectileSpawnPoint() const = 0;

private:
    float flightTimeFactor;
    DamageType damageType;
    float arcHeight;
};

} // namespace Quellor::Game
