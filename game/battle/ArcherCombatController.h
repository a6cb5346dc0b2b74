#pragma once
// An archer: looses a pooled arrow on its attack event; the arrow's landing deals physical damage.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/battle/CharacterCombatController.h"

namespace Quellor::Game {

class ArcherCombatController : public CharacterCombatController {
public:
    static constexpr float FlightTimeFactor = 0.2f;

    Engine::PrefabRef arrowPrefab;
    Engine::Handle<Engine::Transform> arrowSpawnTransform;

    Engine::Task<void> AttackAsync(Engine::CancellationToken token) override;
    void OnAttackTriggered() override;
    Engine::Transform& GetProjectileSpawnTransform() override;
};

} // namespace Quellor::Game
