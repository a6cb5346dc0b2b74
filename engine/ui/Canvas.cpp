#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {

struct CanvasList {
    static constexpr ContextSlot Slot = ContextSlot::Canvases;
    std::vector<Handle<Canvas>> canvases;
};
std::vector<Handle<Canvas>>& Registry() { return EngineContext::Current().Get<CanvasList>().canvases; }

// Scene position, then sibling indices from the root down: the order a tree walk meets objects.
std::vector<int> HierarchyKey(const Canvas& canvas) {
    std::vector<int> path;
    for (const Transform* t = &canvas.transform(); t != nullptr; t = t->parent()) path.push_back(t->GetSiblingIndex());
    const Scene* scene = canvas.gameObject().scene();
    int sceneIndex = 0;
    const auto& scenes = World::Current().Scenes();
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == scene) sceneIndex = static_cast<int>(i);
    if (scene == &World::Current().DontDestroyScene()) sceneIndex = static_cast<int>(scenes.size());
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

void Canvas::SetWorldCamera(const ICanvasCamera* cam, const Object* owner) {
    camera = cam;
    cameraHasOwner = owner != nullptr;
    cameraOwner = Handle<Object>(const_cast<Object*>(owner));
}

const ICanvasCamera* Canvas::worldCamera() const {
    if (cameraHasOwner && !cameraOwner) return nullptr;
    return camera;
}

float Canvas::scaleFactor() const {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled())
        return scaler->ComputeScaleFactor(Screen::Width(), Screen::Height());
    return ownScaleFactor;
}

void Canvas::SetScaleFactor(float value) {
    if (!(value > 0.0f)) {
        Log::Warning("Ignoring canvas scale factor " + std::to_string(value) + " on '" + gameObject().name + "'");
        return;
    }
    ownScaleFactor = value;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->enabled()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::SyncToScreen() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    float sf = scaleFactor();
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / sf, h / sf});
    rt->SetAnchoredPosition({w * 0.5f, h * 0.5f});
    if (!(rt->localScale() == Vector3(sf, sf, sf))) rt->SetLocalScale({sf, sf, sf});
}

void Canvas::OnEnable() {
    if (RectTransform::Of(gameObject()) == nullptr) {
        Log::Error("Canvas on '" + gameObject().name + "' needs a RectTransform; it is ignored");
        return;
    }
    auto& reg = Registry();
    if (std::find(reg.begin(), reg.end(), Handle<Canvas>(this)) == reg.end()) reg.emplace_back(this);
    SyncToScreen();
}

void Canvas::OnDisable() {
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), Handle<Canvas>(this)), reg.end());
}

void Canvas::LateUpdate() {
    if (!isRootCanvas() || rectTransform() == nullptr) return;
    SyncToScreen();
    LayoutRebuilder::RebuildPending();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Handle<Canvas>& h) { return !h; }), reg.end());
    struct Entry {
        Canvas* canvas;
        int mode;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (auto& h : reg) {
        Canvas* c = h.Get();
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        int mode = c->renderMode == RenderMode::ScreenSpaceOverlay || c->worldCamera() == nullptr ? 1 : 0;
        entries.push_back({c, mode, HierarchyKey(*c)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.mode != b.mode) return a.mode < b.mode;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvasesInDrawOrder()) c->SyncToScreen();
    LayoutRebuilder::RebuildPending();
}

} // namespace Engine
