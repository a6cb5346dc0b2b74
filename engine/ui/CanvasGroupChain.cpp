#include "engine/ui/CanvasGroupChain.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void CanvasGroupChain::Refresh(const GameObject& go) {
    // CanvasGroup has no subclasses, so the version of its own type covers every group.
    const World& world = World::Current();
    const std::uint64_t now = go.transform().AncestryVersion();
    const std::uint64_t groupsNow = world.ComponentTypeVersion(ComponentType::IdOf<CanvasGroup>());
    if (cachedFor == &go && version == now && groupsVersion == groupsNow) return;
    cachedFor = &go;
    version = now;
    groupsVersion = groupsNow;
    entries.clear();
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
        const std::size_t first = entries.size();
        for (const auto& c : t->gameObject().Components())
            if (auto* g = c->As<CanvasGroup>()) entries.push_back({Handle<CanvasGroup>(g), false});
        if (entries.size() > first) entries.back().lastOnObject = true;
    }
}

bool CanvasGroupChain::AllowsInteraction(const GameObject& go) {
    Refresh(go);
    bool allow = true;
    bool stop = false;
    for (const Entry& e : entries) {
        if (const CanvasGroup* g = e.group.Get(); g != nullptr && g->enabled()) {
            allow = g->interactable;
            if (!allow) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (e.lastOnObject && stop) return allow;
    }
    return allow;
}

} // namespace Engine
