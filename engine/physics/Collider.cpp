#include "engine/physics/Collider.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() : serial(PhysicsSystem::NextSerial()) {}

Collider::~Collider() {
    if (registered) PhysicsSystem::Instance().Forget(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    const World& world = World::Current();
    const std::uint64_t hierarchyNow = transform().AncestryVersion();
    const std::uint64_t bodiesNow = world.ComponentTypeVersion(ComponentType::IdOf<Rigidbody>());
    if (!bodyFound || bodyHierarchyVersion != hierarchyNow || bodySetVersion != bodiesNow) {
        bodyFound = true;
        bodyHierarchyVersion = hierarchyNow;
        bodySetVersion = bodiesNow;
        body = Handle<Rigidbody>(GetComponentInParent<Rigidbody>());
    }
    return body.Get();
}

void Collider::OnEnable() { PhysicsSystem::Instance().Register(*this); }

void Collider::OnDisable() { PhysicsSystem::Instance().Unregister(*this); }

} // namespace Engine
