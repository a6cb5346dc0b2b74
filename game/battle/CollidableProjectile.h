#pragma once
// A piercing projectile: it deals its hit to every living opponent whose collider enters its
// trigger on the way, and runs no on-arrival action.
#include "engine/core/Object.h"
#include "engine/physics/ITriggerHandler.h"
#include "game/battle/DamageData.h"
#include "game/battle/Projectile.h"

namespace Quellor::Game {

class CharacterBase;

class CollidableProjectile : public Projectile, public Engine::ITriggerHandler {
public:
    Engine::Handle<CharacterBase> owner;
    DamageData damageData;

    void Init(Engine::Transform* target, float duration, CharacterBase* owner, const DamageData& damageData,
              std::function<void()> onComplete);
    using Projectile::Init;

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void FaceFlight(Engine::Vector3 position, Engine::Vector3 lookAt) override;
    void Arrive() override;

private:
    // Kept from Init: the owner may die and be destroyed while its arrow still flies.
    bool ownerIsFriend = true;
};

} // namespace Quellor::Game
