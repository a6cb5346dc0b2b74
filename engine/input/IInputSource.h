#pragma once
// Where input comes from: the platform (the SDL source) or a script (tests, demos). The input
// stage pulls the events that arrived since the last frame, in order. Positions are screen
// pixels with a lower-left origin and y up; a source that gets top-left coordinates flips them.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace Engine {

enum class InputEventType {
    TouchDown, TouchMove, TouchUp, TouchCancel, // id: finger id (0 and up)
    MouseMove, MouseDown, MouseUp,              // id: button, 0 left, 1 right, 2 middle
    MouseScroll,                                // delta: wheel steps, y up
    KeyDown, KeyUp,
    Text                                        // typed text, UTF-8
};

struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    int id = 0;
    Vector2 position;
    Vector2 delta;
    KeyCode key = KeyCode::None;
    std::string text;
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
};

} // namespace Engine
