#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots)
        if (t->Life()->object != nullptr) out.push_back(&t->gameObject());
    return out;
}

std::vector<GameObject*> Scene::AllGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& go : objects)
        if (go->Life()->object != nullptr) out.push_back(go.get());
    return out;
}

} // namespace Engine
