#pragma once
// What a contact event tells the receiving side about the other one. Handles read null once the
// other object is gone, so a Collision may be kept past the handler.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

struct ContactPoint {
    Vector3 point;
};

class Collision {
public:
    Handle<Collider> collider;   // the other collider
    Handle<Rigidbody> rigidbody; // its attached body, null when it has none
    Handle<GameObject> gameObject;
    Handle<Transform> transform;
    int layer = 0; // of the other game object when the event was raised
    // One point where the shapes met (on enter); none on exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<std::size_t>(index)] : ContactPoint{};
    }
};

} // namespace Engine
