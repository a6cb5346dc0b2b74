#include "game/battle/CrossbowmanCombatController.h"

#include "game/battle/CharacterBase.h"

namespace Quellor::Game {

Engine::Task<void> CrossbowmanCombatController::AttackAsync(Engine::CancellationToken token) { return RangedAttackAsync(token); }

void CrossbowmanCombatController::OnAttackTriggered() {
    if (!AttackEventMayHit()) return;
    LaunchProjectile(arrowPrefab, arrowSpawnTransform.Get(), attackCooldown * FlightTimeFactor, DamageType::Physical);
}

Engine::Transform& CrossbowmanCombatController::GetProjectileSpawnTransform() {
    return arrowSpawnTransform ? *arrowSpawnTransform : transform();
}

} // namespace Quellor::Game
