#include "game/battle/SleeperCombatController.h"

#include "game/battle/CharacterBase.h"

namespace Quellor::Game {

Engine::Task<void> SleeperCombatController::AttackAsync(Engine::CancellationToken token) { return RangedAttackAsync(token); }

void SleeperCombatController::OnAttackTriggered() {
    if (!AttackEventMayHit()) return;
    LaunchProjectile(projectilePrefab, projectileSpawnPoint.Get(), attackCooldown * FlightTimeFactor, DamageType::Magical);
}

Engine::Transform& SleeperCombatController::GetProjectileSpawnTransform() {
    return projectileSpawnPoint ? *projectileSpawnPoint : transform();
}

} // namespace Quellor::Game
