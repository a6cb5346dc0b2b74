#pragma once
// A thunder monk: strikes a randomly chosen opponent with a lightning bolt that hits at once.
#include "engine/core/Prefab.h"
#include "game/battle/CharacterCombatController.h"

namespace Quellor::Game {

class ThunderMonkCombatController : public CharacterCombatController {
public:
    Engine::PrefabRef thunderBoltParticlePrefab;

    void OnAttackTriggered() override;
    // Every 0.3 s a fresh draw among the living opponents, even while the current one is in range.
    void SelectTarget() override;
    Engine::Transform& GetProjectileSpawnTransform() override { return transform(); }
};

} // namespace Quellor::Game
