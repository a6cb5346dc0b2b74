#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"

namespace Engine {

Rigidbody::Rigidbody() : serial(PhysicsSystem::NextSerial()) {}

Rigidbody::~Rigidbody() {
    if (registered) PhysicsSystem::Instance().Unregister(*this);
}

void Rigidbody::OnEnable() { PhysicsSystem::Instance().Register(*this); }

void Rigidbody::OnDisable() { PhysicsSystem::Instance().Unregister(*this); }

} // namespace Engine
