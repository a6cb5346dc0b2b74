#pragma once
// What a 2D contact event tells the receiving side about the other one.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

struct ContactPoint2D {
    Vector2 point;
};

class Collision2D {
public:
    Handle<Collider2D> collider;   // the other collider
    Handle<Rigidbody2D> rigidbody; // its attached body, null when it has none
    Handle<GameObject> gameObject;
    Handle<Transform> transform;
    int layer = 0;
    // One point where the shapes met (on enter); none on exit.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint2D GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<std::size_t>(index)] : ContactPoint2D{};
    }
};

} // namespace Engine
