#include "game/battle/ForestDruidCombatController.h"

#include "game/battle/CharacterBase.h"

namespace Quellor::Game {

Engine::Task<void> ForestDruidCombatController::AttackAsync(Engine::CancellationToken token) { return RangedAttackAsync(token); }

void ForestDruidCombatController::OnAttackTriggered() {
    if (!AttackEventMayHit()) return;
    LaunchProjectile(projectilePrefab, projectileSpawnPoint.Get(), attackCooldown * FlightTimeFactor, DamageType::Magical);
}

Engine::Transform& ForestDruidCombatController::GetProjectileSpawnTransform() {
    return projectileSpawnPoint ? *projectileSpawnPoint : transform();
}

} // namespace Quellor::Game
