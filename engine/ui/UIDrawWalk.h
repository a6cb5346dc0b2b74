#pragma once
// The draw order of the UI for the renderer, and the order raycasts search: root canvases back
// to front, each walked depth first in sibling order (a parent before its children). Inactive
// objects, disabled graphics and subtrees of disabled nested canvases are skipped; CanvasGroup
// alphas multiply down the tree; RectMask2D and Mask clip their subtrees to their rectangles.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Engine {

class Canvas;
class Graphic;

enum class UIDrawKind { Image, RawImage, Text, Other };

struct UIDrawItem {
    const Canvas* canvas = nullptr;
    const Graphic* graphic = nullptr; // cast by kind to read sprite, fill, texture or text runs
    UIDrawKind kind = UIDrawKind::Other;
    Vector3 corners[4];    // screen pixels: bottom-left, top-left, top-right, bottom-right
    Rect screenRect;       // bounds of the corners
    float pixelsPerUnit = 1; // screen pixels per local unit (font sizes, drawing rects)
    Color color;           // graphic colour x renderer tint, alpha x CanvasGroup alpha
    Color tint;            // renderer tint, alpha x CanvasGroup alpha (multiply text runs by it)
    float groupAlpha = 1;
    bool clipped = false;
    Rect clipRect;         // screen pixels, when clipped
    int depth = 0;         // draw index within its canvas
    bool drawn = true;     // false for a hidden mask graphic (it still takes raycasts)
    bool raycastable = false;
};

class UIDrawWalk {
public:
    // Lays out and fits the canvases first; only the items to draw, back to front.
    static std::vector<UIDrawItem> Collect();
    // One canvas's items, hidden mask graphics and culled ones included when `includeHidden`.
    static void CollectCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out, bool includeHidden);
};

} // namespace Engine
