#pragma once
// Conversions between screen pixels (lower-left origin, y up) and UI rectangles. UI world
// units are screen pixels, so a rectangle turned in 3D is hit where the screen ray meets its
// plane.
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class RectTransformUtility {
public:
    // The point in the rectangle's local space under `screenPoint`; false when the rectangle
    // is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
    // Edges count as inside.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // Without a camera (overlay canvases) a world point's x and y are its screen position.
    static Vector2 WorldToScreenPoint(const ICanvasCamera* camera, Vector3 worldPoint);
};

} // namespace Engine
