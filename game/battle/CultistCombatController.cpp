#include "game/battle/CultistCombatController.h"

#include "game/battle/CharacterBase.h"

namespace Quellor::Game {

Engine::Task<void> CultistCombatController::AttackAsync(Engine::CancellationToken token) { return RangedAttackAsync(token); }

void CultistCombatController::OnAttackTriggered() {
    if (!AttackEventMayHit()) return;
    LaunchProjectile(projectilePrefab, projectileSpawnPoint.Get(), attackCooldown * FlightTimeFactor, DamageType::Magical, 2.0f);
}

Engine::Transform& CultistCombatController::GetProjectileSpawnTransform() {
    return projectileSpawnPoint ? *projectileSpawnPoint : transform();
}

} // namespace Quellor::Game
