#pragma once
// What gameplay polls: touches, the mouse and keys. Values change only at the input stage of a
// frame, so a "this frame" query (GetMouseButtonDown, GetKeyDown, a touch's Began phase) is true
// for exactly one frame. Without a running InputSystem everything reads as idle.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class Input {
public:
    static int touchCount();
    // Out of range gives a cancelled touch with finger id -1 and logs an error.
    static Touch GetTouch(int index);

    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // A mouse has sent an event (false on a phone).
    static bool mousePresent();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame, UTF-8.
    static const std::string& inputString();

    // The first finger down also drives mouse button 0 and the mouse position. On by default.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);
    // Off: a second finger is ignored while one is down. On by default.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
};

} // namespace Engine
