#pragma once
// An archer: looses a pooled arrow on its attack event; the arrow's landing deals physical damage.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/battle/RangedCombatController.h"

namespace Quellor::Game {

class ArcherCombatController : public RangedCombatController {
public:
    static constexpr float FlightTimeFactor = 0.2f;

    Engine::PrefabRef arrowPrefab;
    Engine::Handle<Engine::Transform> arrowSpawnTransform;

    ArcherCombatController() : RangedCombatController(FlightTimeFactor, DamageType::Physical) {}

protected:
    const Engine::PrefabRef& ProjectileTemplate() const override { return arrowPrefab; }
    Engine::Transform* ProjectileSpawnPoint() const override { return arrowSpawnTransform.Get(); }
};

} // namespace Quellor::Game
