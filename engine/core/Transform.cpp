#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

void Transform::SetLocalPosition(Vector3 value) {
    // Layout writes the same position every frame; the kept matrices stay right for it.
    const bool same = std::memcmp(&value, &localPos, sizeof value) == 0;
    localPos = value;
    if (!same) InvalidateWorld();
}
void Transform::SetLocalRotation(Quaternion value) {
    localRot = value.Normalized();
    InvalidateWorld();
}
void Transform::SetLocalScale(Vector3 value) {
    localScl = value;
    InvalidateWorld();
}

void Transform::InvalidateWorld() {
    if (!hasWorldMatrix && !hasWorldInverse) return;
    hasWorldMatrix = false;
    hasWorldInverse = false;
    for (Transform* child : children) child->InvalidateWorld();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (!hasWorldMatrix) {
        Matrix4x4 local = Matrix4x4::TRS(localPos, localRot, localScl);
        worldMatrix = parentPtr != nullptr ? parentPtr->localToWorldMatrix() * local : local;
        hasWorldMatrix = true;
    }
    return worldMatrix;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (!hasWorldInverse) {
        worldInverse = localToWorldMatrix().Inverse();
        hasWorldInverse = true;
    }
    return worldInverse;
}

Vector3 Transform::position() const {
    return parentPtr != nullptr ? parentPtr->localToWorldMatrix().MultiplyPoint(localPos) : localPos;
}

void Transform::SetPosition(Vector3 value) {
    localPos = parentPtr != nullptr ? parentPtr->InverseTransformPoint(value) : value;
    InvalidateWorld();
}

Quaternion Transform::rotation() const { return parentPtr != nullptr ? (parentPtr->rotation() * localRot).Normalized() : localRot; }

void Transform::SetRotation(Quaternion value) {
    localRot = parentPtr != nullptr ? (Quaternion::Inverse(parentPtr->rotation()) * value).Normalized() : value.Normalized();
    InvalidateWorld();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScl;
    for (Transform* p = parentPtr; p != nullptr; p = p->parentPtr) s = Vector3::Scale(s, p->localScl);
    return s;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

std::vector<Transform*>& Transform::SiblingList() {
    if (parentPtr != nullptr) return parentPtr->children;
    return gameObject().scene()->roots;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentPtr) return;
    for (Transform* p = newParent; p != nullptr; p = p->parentPtr) {
        if (p == this) {
            Log::Error("Can't parent '" + gameObject().name + "' under itself or one of its children.");
            return;
        }
    }
    bool wasActive = gameObject().activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    World::Current().HierarchyChanged();
    auto& oldList = SiblingList();
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    Transform* oldParent = parentPtr;
    parentPtr = newParent;
    StampAncestry(World::Current().HierarchyVersion());
    InvalidateWorld();
    Scene* targetScene = newParent != nullptr ? newParent->gameObject().scene() : gameObject().scene();
    if (newParent != nullptr) {
        newParent->children.push_back(this);
        if (targetScene != gameObject().scene()) {
            // Temporarily a root of the old scene for the move, then a child again.
            Scene* from = gameObject().scene();
            parentPtr = nullptr;
            from->roots.push_back(this);
            World::Current().MoveToScene(gameObject(), *targetScene);
            targetScene->roots.erase(std::remove(targetScene->roots.begin(), targetScene->roots.end(), this),
                                     targetScene->roots.end());
            parentPtr = newParent;
        }
    } else {
        gameObject().scene()->roots.push_back(this);
    }
    InvalidateWorld(); // the move to another scene may have read it without its parent

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent != nullptr ? newParent->lossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScl = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        InvalidateWorld();
    }
    OnHierarchyChanged();
    if (oldParent != nullptr) oldParent->OnHierarchyChanged();
    if (newParent != nullptr) newParent->OnHierarchyChanged();
    if (gameObject().activeInHierarchy() != wasActive) World::Current().OnActiveChanged(gameObject());
}

void Transform::StampAncestry(std::uint64_t stamp) {
    ancestryVersion = stamp;
    for (Transform* c : children) c->StampAncestry(stamp);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentPtr != nullptr) t = t->parentPtr;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parentPtr)
        if (t == &other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : current->children)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    World::Current().HierarchyChanged();
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (parentPtr != nullptr) parentPtr->OnHierarchyChanged();
}

void Transform::DetachChildren() {
    auto copy = children;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

} // namespace Engine
