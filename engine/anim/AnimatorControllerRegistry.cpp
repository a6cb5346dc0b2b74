#include "engine/anim/AnimatorControllerRegistry.h"

#include <map>
#include <mutex>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
struct Table {
    static constexpr ContextSlot Slot = ContextSlot::AnimatorControllers;
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<RuntimeAnimatorController>, std::less<>> byName;
};
Table& TheTable() { return EngineContext::Current().Get<Table>(); }
} // namespace

void AnimatorControllerRegistry::Register(std::shared_ptr<RuntimeAnimatorController> controller) {
    if (!controller || controller->name.empty()) {
        Log::Warning("AnimatorControllerRegistry: a controller needs a name to be registered");
        return;
    }
    auto& t = TheTable();
    std::lock_guard lock(t.mutex);
    std::string key = controller->name;
    t.byName[key] = std::move(controller);
}

std::shared_ptr<RuntimeAnimatorController> AnimatorControllerRegistry::Find(std::string_view name) {
    auto& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.byName.find(name);
    return it != t.byName.end() ? it->second : nullptr;
}

bool AnimatorControllerRegistry::Remove(std::string_view name) {
    auto& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.byName.find(name);
    if (it == t.byName.end()) return false;
    t.byName.erase(it);
    return true;
}

void AnimatorControllerRegistry::Clear() {
    auto& t = TheTable();
    std::lock_guard lock(t.mutex);
    t.byName.clear();
}

std::vector<std::string> AnimatorControllerRegistry::Names() {
    auto& t = TheTable();
    std::lock_guard lock(t.mutex);
    std::vector<std::string> out;
    for (auto& [name, controller] : t.byName) out.push_back(name);
    return out;
}

} // namespace Engine
