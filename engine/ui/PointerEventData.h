#pragma once
// What the event system knows about one pointer (a finger or a mouse button) and what it hit.
// Positions are screen pixels, lower-left origin, y up.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Engine {

enum class PointerButton { Left, Right, Middle };

// One raycast hit, front-most first in a result list.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0; // draw order within the canvas; higher is in front
    int index = 0; // place in the result list
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    // Touches use their finger id; the mouse is -1 (left), -2 (right), -3 (middle).
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    bool isTouch = false;

    Handle<GameObject> pointerEnter;    // the object under the pointer
    Handle<GameObject> pointerPress;    // the object that took the press (down or click handler)
    Handle<GameObject> rawPointerPress; // what the press hit, handler or not
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag;     // the drag handler the press found
    std::vector<Handle<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace Engine
