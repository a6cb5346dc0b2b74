#include "game/battle/ArcherCombatController.h"

#include "game/battle/CharacterBase.h"

namespace Quellor::Game {

Engine::Task<void> ArcherCombatController::AttackAsync(Engine::CancellationToken token) { return RangedAttackAsync(token); }

void ArcherCombatController::OnAttackTriggered() {
    if (!AttackEventMayHit()) return;
    LaunchProjectile(arrowPrefab, arrowSpawnTransform.Get(), attackCooldown * FlightTimeFactor, DamageType::Physical);
}

Engine::Transform& ArcherCombatController::GetProjectileSpawnTransform() {
    return arrowSpawnTransform ? *arrowSpawnTransform : transform();
}

} // namespace Quellor::Game
