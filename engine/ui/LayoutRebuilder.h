#pragma once
// Runs layout passes. Changes that affect layout mark the topmost layout root above them;
// marked roots are rebuilt before the UI is raycast or drawn (Canvas::ForceUpdateCanvases),
// or at once through ForceRebuildLayoutImmediate. A pass computes the layout wishes bottom-up
// and sets rectangles top-down, widths first, then heights.
#include "engine/ui/RectTransform.h"

namespace Engine {

class LayoutRebuilder {
public:
    // Safe to call at any time; a no-op while a pass is running (the pass sets the rectangles).
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out `rect` and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every marked root that is still alive and active.
    static void RebuildPending();
    static bool HasPending();
    static bool IsRebuilding();
};

} // namespace Engine
