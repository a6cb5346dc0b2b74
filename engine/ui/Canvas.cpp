#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstring>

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
    // The draw order's hierarchy keys, kept while the hierarchy stays as it is, and the
    // buffers the order is sorted in, kept between frames.
    struct Entry {
        Canvas* canvas;
        int mode;
        const std::vector<int>* key;
    };
    struct Key {
        const Canvas* canvas = nullptr;
        std::vector<int> path;
    };
    std::vector<Key> keys; // by registry index
    std::uint64_t keysVersion = 0;
    std::vector<Entry> entries;
    std::vector<Canvas*> ordered;
};
CanvasList& List() { return EngineContext::Current().Get<CanvasList>(); }
std::vector<Handle<Canvas>>& Registry() { return List().canvases; }

// Scene position, then sibling indices from the root down: the order a tree walk meets objects.
void HierarchyKey(const Canvas& canvas, std::vector<int>& path) {
    path.clear();
    for (const Transform* t = &canvas.transform(); t != nullptr; t = t->parent()) path.push_back(t->GetSiblingIndex());
    const Scene* scene = canvas.gameObject().scene();
    int sceneIndex = 0;
    const auto& scenes = World::Current().Scenes();
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == scene) sceneIndex = static_cast<int>(i);
    if (scene == &World::Current().DontDestroyScene()) sceneIndex = static_cast<int>(scenes.size());
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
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
    if (const CanvasScaler* fit = Scaler(); fit != nullptr && fit->enabled())
        return fit->ComputeScaleFactor(Screen::Width(), Screen::Height());
    return ownScaleFactor;
}

void Canvas::SetScaleFactor(float value) {
    if (!(value > 0.0f)) {
        Log::Warning("Ignoring canvas scale factor " + std::to_string(value) + " on '" + gameObject().name + "'");
        return;
    }
    ownScaleFactor = value;
}

const std::vector<Handle<Canvas>>& Canvas::ParentCanvases() const {
    const World& world = World::Current();
    const std::uint64_t now = transform().AncestryVersion();
    const std::uint64_t canvasesNow = world.ComponentTypeVersion(ComponentType::IdOf<Canvas>());
    if (parentsVersion == now && canvasSetVersion == canvasesNow) return parentCanvases;
    parentsVersion = now;
    canvasSetVersion = canvasesNow;
    parentCanvases.clear();
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) parentCanvases.emplace_back(c);
    return parentCanvases;
}

const CanvasScaler* Canvas::Scaler() const {
    const std::uint64_t now = World::Current().ComponentTypeVersion(ComponentType::IdOf<CanvasScaler>());
    if (!scalerFound || scalerSetVersion != now) {
        scalerFound = true;
        scalerSetVersion = now;
        scaler = Handle<CanvasScaler>(GetComponent<CanvasScaler>());
    }
    return scaler.Get();
}

bool Canvas::isRootCanvas() const {
    for (const Handle<Canvas>& h : ParentCanvases())
        if (const Canvas* c = h.Get(); c != nullptr && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Handle<Canvas>& h : ParentCanvases())
        if (Canvas* c = h.Get(); c != nullptr && c->enabled()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::SyncToScreen() {
    if (!isRootCanvas()) return;
    if (RectTransform* rt = rectTransform()) FitToScreen(rt);
}

void Canvas::FitToScreen(RectTransform* rt) {
    // The screen is read once: every canvas does this each frame.
    int width = 0, height = 0;
    Screen::GetSize(width, height);
    const CanvasScaler* fit = Scaler();
    float sf = fit != nullptr && fit->enabled() ? fit->ComputeScaleFactor(width, height) : ownScaleFactor;
    // Nothing moved since the last sync: the setters below would all leave the rectangle as it is.
    const Vector3 local = rt->localPosition();
    if (hasSynced && synced.rect == rt && synced.parent == rt->parent() && synced.rectVersion == rt->RectVersion() &&
        synced.width == width && synced.height == height && synced.scale == sf &&
        std::memcmp(&synced.localPosition, &local, sizeof local) == 0 && rt->localScale() == Vector3(sf, sf, sf))
        return;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / sf, h / sf});
    rt->SetAnchoredPosition({w * 0.5f, h * 0.5f});
    if (!(rt->localScale() == Vector3(sf, sf, sf))) rt->SetLocalScale({sf, sf, sf});
    synced = {rt, rt->parent(), rt->RectVersion(), width, height, sf, rt->localPosition()};
    hasSynced = true;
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
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    FitToScreen(rt);
    LayoutRebuilder::RebuildPending();
}

const std::vector<Canvas*>& Canvas::RootCanvasesInDrawOrder() {
    CanvasList& list = List();
    auto& reg = list.canvases;
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Handle<Canvas>& h) { return !h; }), reg.end());
    // A key is made again when the hierarchy changed or another canvas took its place.
    const std::uint64_t now = World::Current().HierarchyVersion();
    const bool moved = list.keysVersion != now;
    list.keysVersion = now;
    list.keys.resize(reg.size());
    for (std::size_t i = 0; i < reg.size(); ++i) {
        CanvasList::Key& key = list.keys[i];
        if (!moved && key.canvas == reg[i].Get()) continue;
        key.canvas = reg[i].Get();
        HierarchyKey(*key.canvas, key.path);
    }
    auto& entries = list.entries;
    entries.clear();
    for (std::size_t i = 0; i < reg.size(); ++i) {
        Canvas* c = reg[i].Get();
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        int mode = c->renderMode == RenderMode::ScreenSpaceOverlay || c->worldCamera() == nullptr ? 1 : 0;
        entries.push_back({c, mode, &list.keys[i].path});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const CanvasList::Entry& a, const CanvasList::Entry& b) {
        if (a.mode != b.mode) return a.mode < b.mode;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return *a.key < *b.key;
    });
    list.ordered.clear();
    for (auto& e : entries) list.ordered.push_back(e.canvas);
    return list.ordered;
}

void Canvas::ForceUpdateCanvases() {
    const std::vector<Canvas*>& roots = RootCanvasesInDrawOrder();
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->SyncToScreen();
    LayoutRebuilder::RebuildPending();
}

} // namespace Engine
