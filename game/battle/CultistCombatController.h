#pragma once
// A cultist: lobs a pooled projectile on an arc; its landing deals magical damage.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/battle/RangedCombatController.h"

namespace Quellor::Game {

class CultistCombatController : public RangedCombatController {
public:
    static constexpr float FlightTimeFactor = 0.3f;

    Engine::PrefabRef projectilePrefab;
    Engine::Handle<Engine::Transform> projectileSpawnPoint;

    CultistCombatController() : RangedCombatController(FlightTimeFactor, DamageType::Magical, 2.0f) {}

protected:
    const Engine::PrefabRef& ProjectileTemplate() const override { return projectilePrefab; }
    Engine::Transform* ProjectileSpawnPoint() const override { return projectileSpawnPoint.Get(); }
};

} // namespace Quellor::Game
