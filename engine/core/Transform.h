#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
// World positions and scales are computed through the parent chain; the world matrix and its
// inverse are kept until this transform or one of its ancestors changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value);
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value);
    Vector3 localEulerAngles() const { return localRot.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRot * Quaternion::Euler(eulerDegrees)); }
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());

    Transform* parent() const { return parentPtr; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    // Moving under a parent of another scene moves the object (and its children) there.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    const std::vector<Transform*>& Children() const { return children; }
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path "a/b/c" of names.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();
    // Changes whenever this transform or one of its ancestors gets a new parent, so what a
    // component keeps of its ancestors stays right while this reads the same.
    std::uint64_t AncestryVersion() const { return ancestryVersion; }

protected:
    // Hook for derived transforms (the UI's layout) after the parent or the children changed.
    virtual void OnHierarchyChanged() {}

private:
    friend class World;
    friend class GameObject;
    std::vector<Transform*>& SiblingList();
    // Drops the kept matrices of this transform and its descendants (a local value or the parent changed).
    void InvalidateWorld();
    void StampAncestry(std::uint64_t stamp);

    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl{1, 1, 1};
    Transform* parentPtr = nullptr;
    std::vector<Transform*> children;
    std::uint64_t ancestryVersion = 1;
    // A transform keeps matrices only while every ancestor keeps its world matrix, so dropping
    // them can stop at a descendant that keeps none.
    mutable Matrix4x4 worldMatrix;
    mutable Matrix4x4 worldInverse;
    mutable bool hasWorldMatrix = false;
    mutable bool hasWorldInverse = false;
};

} // namespace Engine
