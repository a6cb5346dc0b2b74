/*
 * Builds the looks that ability effects ask for by name: four particle bursts and two projectile
 * shots. Each registration pairs a name with a builder that takes a parent transform and returns
 * the finished object, and the shapes come from the shared AbilityEffects helpers.
 */
#include "game/battle/abilities/TriggerAbilityPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

void TriggerAbilityPrefabs::RegisterPrefabs() {
    using E = AbilityEffects;
    using Engine::GameObject;
    using Engine::Transform;
    // The explicit GameObject& return type matters: without it the lambda would return by value.
    // The name is given twice, to the registry and to the builder, and the two must match.
    E::RegisterIfMissing(GoldBurstParticle, [](Transform* parent) -> GameObject& {
        return E::BuildBurst(GoldBurstParticle, parent, 0.8f, 14, 2.5f, 0.15f, {1.0f, 0.84f, 0.0f, 1.0f});
    });
    E::RegisterIfMissing(ShieldGainParticle, [](Transform* parent) -> GameObject& {
        GameObject& go = E::BuildBurst(ShieldGainParticle, parent, 0.8f, 10, 1.0f, 0.25f, {0.55f, 0.8f, 1.0f, 1.0f});
        // The ring reuses the burst's first three colour components and lowers the last from 1 to
        // 0.8.
        E::AddRing(go, 1.4f, {0.55f, 0.8f, 1.0f, 0.8f});
        return go;
    });
    E::RegisterIfMissing(StatGainExplosion, [](Transform* parent) -> GameObject& {
        return E::BuildBurst(StatGainExplosion, parent, 0.6f, 12, 3.0f, 0.2f, {0.95f, 0.55f, 0.2f, 1.0f});
    });
    E::RegisterIfMissing(AttackSpeedBurst, [](Transform* parent) -> GameObject& {
        return E::BuildBurst(AttackSpeedBurst, parent, 0.7f, 16, 2.0f, 0.12f, {1.0f, 0.3f, 0.2f, 1.0f});
    });
    E::RegisterIfMissing(StatGiftProjectile, [](Transform* parent) -> GameObject& {
        return E::BuildShot(StatGiftProjectile, parent, true, Engine::ShapeKind::Sphere, {0.25f, 0.25f, 0.25f},
                            {0.95f, 0.75f, 0.3f, 1.0f});
    });
    E::RegisterIfMissing(AbilityStrikeProjectile, [](Transform* parent) -> GameObject& {
        return E::BuildShot(AbilityStrikeProjectile, parent, false, Engine::ShapeKind::Sphere, {0.35f, 0.35f, 0.35f},
                            {0.9f, 0.35f, 0.25f, 1.0f});
    });
}

} // namespace Quellor::Game
