#pragma once
// A sleeper: a pooled projectile on its attack event; its landing deals magical damage.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/battle/RangedCombatController.h"

namespace Quellor::Game {

class SleeperCombatController : public RangedCombatController {
public:
    static constexpr float FlightTimeFactor = 0.3f;

    Engine::PrefabRef projectilePrefab;
    Engine::Handle<Engine::Transform> projectileSpawnPoint;

    SleeperCombatController() : RangedCombatController(FlightTimeFactor, DamageType::Magical) {}

protected:
    const Engine::PrefabRef& ProjectileTemplate() const override { return projectilePrefab; }
    Engine::Transform* ProjectileSpawnPoint() const override { return projectileSpawnPoint.Get(); }
};

} // namespace Quellor::Game
