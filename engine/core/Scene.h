#pragma once
// A loaded scene: owns its game objects in creation order and knows its roots' order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

class Scene : public Object {
public:
    ~Scene() override;

    int buildIndex() const { return index; }
    bool isLoaded() const { return loaded; }
    // The roots, in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots.size()); }
    // Every live object of the scene, in creation order.
    std::vector<GameObject*> AllGameObjects() const;

private:
    friend class World;
    friend class SceneManager;
    friend class Transform;
    friend class GameObject;
    Scene() = default;
    int index = -1;
    bool loaded = false;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Transform*> roots;
};

} // namespace Engine
