#include "engine/ui/UIDrawWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

UIDrawKind KindOf(const Graphic& g) {
    if (g.As<const Text>() != nullptr) return UIDrawKind::Text;
    if (g.As<const Image>() != nullptr) return UIDrawKind::Image;
    if (g.As<const RawImage>() != nullptr) return UIDrawKind::RawImage;
    return UIDrawKind::Other;
}

Rect Bounds(const Vector3 (&c)[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

template <class T>
T* FirstEnabled(const GameObject& go) {
    T* first = nullptr;
    go.ForEachComponent<T>([&](T& c) {
        if (first == nullptr && c.enabled()) first = &c;
    });
    return first;
}

void Walk(const Canvas& canvas, const Transform& node, bool isRoot, WalkState state, std::vector<UIDrawItem>& out, int& depth,
          bool includeHidden) {
    const GameObject& go = node.gameObject();
    if (go.IsDestroyRequested() || !go.activeSelf()) return;
    if (!isRoot)
        if (auto* nested = go.GetComponent<Canvas>(); nested != nullptr && !nested->enabled()) return;
    go.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
        if (!g.enabled()) return;
        if (g.ignoreParentGroups) {
            state.alpha = Mathf::Clamp01(g.alpha);
            state.blocksRaycasts = g.blocksRaycasts;
        } else {
            state.alpha *= Mathf::Clamp01(g.alpha);
            state.blocksRaycasts = state.blocksRaycasts && g.blocksRaycasts;
        }
    });
    const auto* rt = node.As<const RectTransform>();
    Mask* mask = FirstEnabled<Mask>(go);
    if (rt != nullptr) {
        go.ForEachComponent<Graphic>([&](Graphic& graphic) {
            Graphic* g = &graphic;
            if (!g->enabled()) return;
            UIDrawItem item;
            item.canvas = &canvas;
            item.graphic = g;
            item.kind = KindOf(*g);
            rt->GetWorldCorners(item.corners);
            item.screenRect = Bounds(item.corners);
            item.pixelsPerUnit = rt->lossyScale().x;
            item.groupAlpha = state.alpha;
            Color c = g->drawColor();
            item.color = {c.r, c.g, c.b, c.a * state.alpha};
            Color t = g->rendererColor();
            item.tint = {t.r, t.g, t.b, t.a * state.alpha};
            item.clipped = state.clipped;
            item.clipRect = state.clip;
            item.depth = depth++;
            bool culled = state.clipped && !item.screenRect.Overlaps(state.clip);
            item.drawn = !culled && !(mask != nullptr && !mask->showMaskGraphic);
            item.raycastable = !culled && g->raycastTarget && state.blocksRaycasts;
            if (item.drawn || includeHidden) out.push_back(item);
        });
        if (mask != nullptr || FirstEnabled<RectMask2D>(go) != nullptr) {
            Rect r = rt->ScreenRect();
            state.clip = state.clipped ? Rect::Intersect(state.clip, r) : r;
            state.clipped = true;
        }
    }
    for (const Transform* child : node.Children()) Walk(canvas, *child, false, state, out, depth, includeHidden);
}

} // namespace

void UIDrawWalk::CollectCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out, bool includeHidden) {
    if (!canvas.gameObject().activeInHierarchy()) return;
    WalkState state;
    // Groups above a root canvas still apply to it.
    if (const Transform* p = canvas.transform().parent()) {
        state.alpha = CanvasGroup::GroupAlpha(p->gameObject());
        state.blocksRaycasts = CanvasGroup::GroupsBlockRaycasts(p->gameObject());
    }
    int depth = 0;
    Walk(canvas, canvas.transform(), true, state, out, depth, includeHidden);
}

std::vector<UIDrawItem> UIDrawWalk::Collect() {
    Canvas::ForceUpdateCanvases();
    std::vector<UIDrawItem> out;
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder()) CollectCanvas(*c, out, false);
    return out;
}

} // namespace Engine
