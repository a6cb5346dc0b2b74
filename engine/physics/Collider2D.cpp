#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Collider2D::Collider2D() : serial(PhysicsSystem::NextSerial()) {}

Collider2D::~Collider2D() {
    if (registered) PhysicsSystem::Instance().Forget(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnEnable() { PhysicsSystem::Instance().Register(*this); }

void Collider2D::OnDisable() { PhysicsSystem::Instance().Unregister(*this); }

void Collider2D::PlaneFrame(Vector2& center, Vector2& axisX, Vector2& scale) const {
    Matrix4x4 m = transform().localToWorldMatrix();
    Vector3 c = m.MultiplyPoint(Vector3(offset.x, offset.y, 0.0f));
    center = {c.x, c.y};
    Vector2 cx{m.m[0][0], m.m[1][0]};
    Vector2 cy{m.m[0][1], m.m[1][1]};
    axisX = cx.Normalized();
    scale = {cx.Magnitude(), cy.Magnitude()};
}

} // namespace Engine
