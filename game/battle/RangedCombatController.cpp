#include "game/battle/RangedCombatController.h"

namespace Quellor::Game {

Engine::Task<void> RangedCombatController::AttackAsync(Engine::CancellationToken token) { return RangedAttackAsync(token); }

void RangedCombatController::OnAttackTriggered() {
    if (!AttackEventMayHit()) return;
    LaunchProjectile(ProjectileTemplate(), ProjectileSpawnPoint(), attackCooldown * flightTimeFactor, damageType, arcHeight);
}

Engine::Transform& RangedCombatController::GetProjectileSpawnTransform() {
    Engine::Transform* spawn = ProjectileSpawnPoint();
    return spawn != nullptr ? *spawn : transform();
}

} // namespace Quellor::Game
