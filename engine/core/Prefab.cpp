#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

GameObject& Prefab::Instantiate(Transform* parent) const {
    ConstructionScope scope;
    GameObject& go = build(parent);
    if (parent != nullptr && go.transform().parent() != parent) go.transform().SetParent(parent, false);
    return go;
}

GameObject& Prefab::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    ConstructionScope scope;
    GameObject& go = Instantiate(parent);
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
    return go;
}

namespace {
struct PrefabTable {
    static constexpr ContextSlot Slot = ContextSlot::Prefabs;
    std::map<std::string, PrefabRef> byName;
};
std::map<std::string, PrefabRef>& Registry() { return EngineContext::Current().Get<PrefabTable>().byName; }
} // namespace

PrefabRef Prefabs::Register(const std::string& name, Prefab::Builder builder) {
    auto prefab = std::make_shared<const Prefab>(name, std::move(builder));
    Registry()[name] = prefab;
    return prefab;
}

PrefabRef Prefabs::Find(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("No object template named '" + name + "'.");
        return nullptr;
    }
    return it->second;
}

bool Prefabs::Has(const std::string& name) { return Registry().count(name) != 0; }

void Prefabs::Clear() { Registry().clear(); }

} // namespace Engine
