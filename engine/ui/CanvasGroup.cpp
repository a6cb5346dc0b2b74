#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {

namespace {

// Visits the enabled groups from `go` upwards until one ignores its parents; stops early when
// `visit` returns false.
template <class F>
void WalkGroups(const GameObject& go, F visit) {
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::GroupAlpha(const GameObject& go) {
    float a = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    bool allow = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        allow = g.interactable;
        return allow;
    });
    return allow;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& go) {
    bool block = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        block = g.blocksRaycasts;
        return block;
    });
    return block;
}

} // namespace Engine
