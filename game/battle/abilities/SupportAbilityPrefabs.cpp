/*
 * Registers effect and projectile templates under fixed names, taking the burst, ring and shot
 * builders from AbilityEffects and keeping only the piercing bolt builder here. Each registration
 * hands over a builder that takes a parent transform and returns a new object, so nothing is built
 * by the registration code itself. The builders capture nothing and rely only on constants, which
 * lets them run at a later time.
 */
#include "game/battle/abilities/SupportAbilityPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/CollidableProjectile.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;

// A piercing bolt: its trigger sphere finds the opponents it passes through.
GameObject& BuildPiercing(const char* name, Transform* parent, Engine::Vector3 size, Engine::Color color) {
    GameObject& go = GameObject::Create(name, parent);
    auto& trigger = go.AddComponent<Engine::SphereCollider>();
    trigger.isTrigger = true;
    // The trigger radius is constant while the drawn box follows size: an arrow 1.1 long still has
    // a trigger reaching only 0.35 from the sphere's centre.
    trigger.radius = 0.35f;
    go.AddComponent<CollidableProjectile>();
    auto& shape = go.AddComponent<Engine::ShapeRenderer>();
    shape.kind = Engine::ShapeKind::Box;
    shape.size = size;
    shape.color = color;
    shape.sortingOffset = 0.5f;
    return go;
}

} // namespace

void SupportAbilityPrefabs::RegisterPrefabs() {
    using E = AbilityEffects;
    // The constant is passed twice, as the key of the template and as the name of the built
    // object; keep the two the same in each entry.
    E::RegisterIfMissing(ShieldCastParticle, [](Transform* parent) -> GameObject& {
        GameObject& go = E::BuildBurst(ShieldCastParticle, parent, 0.9f, 18, 2.0f, 0.2f, {0.6f, 0.8f, 1.0f, 1.0f});
        // The ring is added to the burst object and returned with it, so one spawn brings both.
        E::AddRing(go, 2.5f, {0.6f, 0.8f, 1.0f, 0.7f});
        return go;
    });
    E::RegisterIfMissing(ShieldDropProjectile, [](Transform* parent) -> GameObject& {
        return E::BuildShot(ShieldDropProjectile, parent, true, Engine::ShapeKind::Box, {0.3f, 0.3f, 0.08f},
                            {0.65f, 0.85f, 1.0f, 1.0f});
    });
    E::RegisterIfMissing(ShieldDropExplosion, [](Transform* parent) -> GameObject& {
        return E::BuildBurst(ShieldDropExplosion, parent, 0.6f, 10, 1.5f, 0.18f, {0.65f, 0.85f, 1.0f, 1.0f});
    });
    E::RegisterIfMissing(HealSeedProjectile, [](Transform* parent) -> GameObject& {
        return E::BuildShot(HealSeedProjectile, parent, true, Engine::ShapeKind::Sphere, {0.3f, 0.3f, 0.3f},
                            {0.35f, 0.95f, 0.4f, 1.0f});
    });
    E::RegisterIfMissing(StunBoltProjectile, [](Transform* parent) -> GameObject& {
        return E::BuildShot(StunBoltProjectile, parent, true, Engine::ShapeKind::Sphere, {0.32f, 0.32f, 0.32f},
                            {1.0f, 0.9f, 0.3f, 1.0f});
    });
    // The big arrow and the hex bolt use the local builder and so have the same trigger; only box
    // and colour set them apart.
    E::RegisterIfMissing(BigArrowProjectile, [](Transform* parent) -> GameObject& {
        return BuildPiercing(BigArrowProjectile, parent, {0.16f, 0.16f, 1.1f}, {0.9f, 0.75f, 0.45f, 1.0f});
    });
    E::RegisterIfMissing(HexBoltProjectile, [](Transform* parent) -> GameObject& {
        return BuildPiercing(HexBoltProjectile, parent, {0.3f, 0.3f, 0.7f}, {0.55f, 0.25f, 0.8f, 1.0f});
    });
    E::RegisterIfMissing(ThunderClapParticle, [](Transform* parent) -> GameObject& {
        GameObject& go = E::BuildBurst(ThunderClapParticle, parent, 0.7f, 24, 4.0f, 0.2f, {1.0f, 0.95f, 0.4f, 1.0f});
        E::AddRing(go, 3.0f, {1.0f, 0.95f, 0.4f, 0.8f});
        return go;
    });
}

} // namespace Quellor::Game
