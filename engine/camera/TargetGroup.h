#pragma once
// A set of weighted transforms seen as one target: each late stage the group's transform moves to
// the weighted centre of its live members, and a virtual camera looking at the group frames its
// bounding sphere. A member is live while its object exists, is active and has a positive weight.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;
};

class TargetGroup : public Component {
public:
    struct Target {
        Handle<Transform> target;
        float weight = 1.0f;
        // The member's own size, added to its distance from the centre.
        float radius = 0.0f;
    };

    // Members in the order added; entries of destroyed members stay (not live) until removed.
    std::vector<Target> m_Targets;

    // Adding a member already present updates its weight and radius.
    void AddMember(Handle<Transform> member, float weight, float radius);
    void RemoveMember(Handle<Transform> member);
    // Index in m_Targets, or -1.
    int FindMember(Handle<Transform> member) const;

    // True when no member is live.
    bool IsEmpty() const;
    // Around the weighted centre of the live members, reaching the far edge of each; at the
    // group's own position with radius 0 when empty.
    BoundingSphere Sphere() const;

    // Moves the transform to the centre (the camera system calls it each late stage, before the brains).
    void DoUpdate();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsLive(const Target& t);
};

} // namespace Engine
