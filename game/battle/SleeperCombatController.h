#pragma once
// A sleeper: a pooled projectile on its attack event; its landing deals magical damage.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/battle/CharacterCombatController.h"

namespace Quellor::Game {

class SleeperCombatController : public CharacterCombatController {
public:
    static constexpr float FlightTimeFactor = 0.3f;

    Engine::PrefabRef projectilePrefab;
    Engine::Handle<Engine::Transform> projectileSpawnPoint;

    Engine::Task<void> AttackAsync(Engine::CancellationToken token) override;
    void OnAttackTriggered() override;
    Engine::Transform& GetProjectileSpawnTransform() override;
};

} // namespace Quellor::Game
