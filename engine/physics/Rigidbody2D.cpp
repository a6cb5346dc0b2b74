#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace Engine {

Rigidbody2D::Rigidbody2D() : serial(PhysicsSystem::NextSerial()) {}

Rigidbody2D::~Rigidbody2D() {
    if (registered) PhysicsSystem::Instance().Unregister(*this);
}

void Rigidbody2D::OnEnable() { PhysicsSystem::Instance().Register(*this); }

void Rigidbody2D::OnDisable() { PhysicsSystem::Instance().Unregister(*this); }

} // namespace Engine
