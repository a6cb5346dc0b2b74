#include "game/battle/CollidableProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/battle/CharacterBase.h"

namespace Quellor::Game {

void CollidableProjectile::Init(Engine::Transform* target_, float duration_, CharacterBase* owner_,
                                const DamageData& damageData_, std::function<void()> onComplete_) {
    owner = owner_;
    damageData = damageData_;
    ownerIsFriend = owner_ != nullptr ? owner_->IsFriend() : true;
    Projectile::Init(target_, duration_, std::move(onComplete_));
}

void CollidableProjectile::FaceFlight(Engine::Vector3 position, Engine::Vector3 lookAt) {
    Projectile::FaceFlight(position, lookAt);
    // The player's arrows are modelled upside down relative to the enemy's.
    if (ownerIsFriend) transform().SetRotation(transform().rotation() * Engine::Quaternion::Euler(0.0f, 0.0f, -180.0f));
}

void CollidableProjectile::Arrive() {
    onComplete = nullptr;
    Clear();
}

void CollidableProjectile::OnTriggerEnter(Engine::Collider& other) {
    if (!IsFlying()) return;
    auto* victim = other.GetComponentInParent<CharacterBase>();
    if (victim == nullptr || victim == owner.Get() || victim->IsFriend() == ownerIsFriend || victim->IsDead()) return;
    // Each victim gets its own copy: its armour rewrites the amount in place.
    DamageData hit = damageData;
    victim->TakeDamage(owner.Get(), hit);
}

} // namespace Quellor::Game
