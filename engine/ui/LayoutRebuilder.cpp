#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {

struct RebuildState {
    static constexpr ContextSlot Slot = ContextSlot::LayoutRebuilder;
    std::vector<Handle<RectTransform>> pending;
    bool rebuilding = false;
};
RebuildState& State() { return EngineContext::Current().Get<RebuildState>(); }
std::vector<Handle<RectTransform>>& Pending() { return State().pending; }

struct RebuildScope {
    RebuildScope() { State().rebuilding = true; }
    ~RebuildScope() { State().rebuilding = false; }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;
};

template <class T>
bool HasEnabled(const RectTransform& rect) {
    for (auto& c : rect.gameObject().Components())
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled() && c->template As<T>() != nullptr) return true;
    return false;
}

template <class T>
std::vector<T*> Enabled(const RectTransform& rect) {
    std::vector<T*> out;
    for (auto& c : rect.gameObject().Components())
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled())
            if (auto* p = c->template As<T>()) out.push_back(p);
    return out;
}

std::vector<RectTransform*> ActiveRectChildren(const RectTransform& rect) {
    std::vector<RectTransform*> out;
    for (Transform* child : rect.Children())
        if (auto* rt = child->As<RectTransform>())
            if (!rt->gameObject().IsDestroyRequested() && rt->gameObject().activeInHierarchy()) out.push_back(rt);
    return out;
}

void CalculateInputs(RectTransform& rect, bool vertical) {
    for (RectTransform* child : ActiveRectChildren(rect)) CalculateInputs(*child, vertical);
    for (ILayoutElement* e : Enabled<ILayoutElement>(rect)) {
        if (vertical) e->CalculateLayoutInputVertical();
        else e->CalculateLayoutInputHorizontal();
    }
}

void SetLayouts(RectTransform& rect, bool vertical) {
    auto controllers = Enabled<ILayoutController>(rect);
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) { return c->isSelfController(); });
    for (ILayoutController* c : controllers) {
        if (vertical) c->SetLayoutVertical();
        else c->SetLayoutHorizontal();
    }
    for (RectTransform* child : ActiveRectChildren(rect)) SetLayouts(*child, vertical);
}

void Rebuild(RectTransform& root) {
    RebuildScope scope;
    CalculateInputs(root, false);
    SetLayouts(root, false);
    CalculateInputs(root, true);
    SetLayouts(root, true);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (State().rebuilding) return;
    RectTransform* root = HasEnabled<ILayoutController>(rect) ? &rect : nullptr;
    for (RectTransform* p = rect.parentRectTransform(); p != nullptr && HasEnabled<ILayoutGroup>(*p); p = p->parentRectTransform())
        root = p;
    if (root == nullptr) return;
    auto& pending = Pending();
    // Roots destroyed before any rebuild would otherwise pile up when nothing draws.
    if (pending.size() > 256)
        pending.erase(std::remove_if(pending.begin(), pending.end(), [](const Handle<RectTransform>& h) { return !h; }), pending.end());
    if (std::find(pending.begin(), pending.end(), Handle<RectTransform>(root)) == pending.end()) pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (State().rebuilding) return;
    Rebuild(rect);
}

void LayoutRebuilder::RebuildPending() {
    if (State().rebuilding || Pending().empty()) return;
    std::vector<Handle<RectTransform>> roots;
    roots.swap(Pending());
    std::vector<RectTransform*> live;
    for (auto& h : roots)
        if (RectTransform* rt = h.Get(); rt != nullptr && !rt->IsDestroyRequested() && rt->gameObject().activeInHierarchy())
            live.push_back(rt);
    for (RectTransform* rt : live) {
        // A root under another marked root is laid out with it.
        bool covered = std::any_of(live.begin(), live.end(), [rt](RectTransform* other) { return other != rt && rt->IsChildOf(*other); });
        if (!covered) Rebuild(*rt);
    }
}

bool LayoutRebuilder::HasPending() { return !Pending().empty(); }
bool LayoutRebuilder::IsRebuilding() { return State().rebuilding; }

} // namespace Engine
