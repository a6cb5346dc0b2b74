#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::~GameObject() = default;

GameObject& GameObject::CreateWith(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform,
                                   std::uint8_t stageMask, const ComponentType& type) {
    World& world = World::Current();
    Scene* scene = parent != nullptr ? parent->gameObject().scene() : world.ActiveScene();
    if (scene == nullptr) scene = &world.CreateScene("Untitled", -1);

    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject& ref = *go;
    ref.name = name;
    ref.transformPtr = transform.get();
    transform->owner = &ref;
    if (parent != nullptr) {
        transform->parentPtr = parent;
        parent->children.push_back(transform.get());
    }
    scene->objects.push_back(std::move(go));
    world.RegisterObject(ref, *scene);
    ref.AttachComponent(std::move(transform), stageMask, type);
    return ref;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transformPtr; t != nullptr; t = t->parent())
        if (!t->gameObject().isActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (isActiveSelf == value) return;
    bool was = activeInHierarchy();
    isActiveSelf = value;
    if (activeInHierarchy() != was) World::Current().OnActiveChanged(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t stageMask, const ComponentType& type) {
    Component& c = *component;
    c.owner = this;
    c.stageMask = stageMask;
    c.type = &type;
    components.push_back(std::move(component));
    World::Current().RegisterComponent(c);
}

} // namespace Engine
