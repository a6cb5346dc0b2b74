#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() : serial(PhysicsSystem::NextSerial()) {}

Collider::~Collider() {
    if (registered) PhysicsSystem::Instance().Forget(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { PhysicsSystem::Instance().Register(*this); }

void Collider::OnDisable() { PhysicsSystem::Instance().Unregister(*this); }

} // namespace Engine
