#pragma once
// Object templates: factory functions registered by name that build an object tree and apply
// its data. Instantiating runs Awake/OnEnable only once the whole tree exists.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;
class Transform;

class Prefab {
public:
    using Builder = std::function<GameObject&(Transform* parent)>;
    Prefab(std::string name, Builder builder) : prefabName(std::move(name)), build(std::move(builder)) {}
    const std::string& Name() const { return prefabName; }

    // Builds a copy under `parent` (or as a root of the active scene).
    GameObject& Instantiate(Transform* parent = nullptr) const;
    GameObject& Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

private:
    std::string prefabName;
    Builder build;
};

using PrefabRef = std::shared_ptr<const Prefab>;

// The process-wide registry of templates by name.
class Prefabs {
public:
    static PrefabRef Register(const std::string& name, Prefab::Builder builder);
    // Null, with an error logged, for an unknown name.
    static PrefabRef Find(const std::string& name);
    static bool Has(const std::string& name);
    static void Clear();
};

} // namespace Engine
