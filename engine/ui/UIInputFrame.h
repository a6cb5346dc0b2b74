#pragma once
// One frame of input as the event system takes it from the input module: every pointer's
// state, the text typed and the editing keys pressed.
#include <string>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

struct PointerSample {
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 scrollDelta;
    bool isTouch = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool canceled = false; // released by the system (a call, a gesture taken over): no click
    bool held = false; // down after this frame's changes
};

// Typed text or an editing key, in the order they came.
struct UIEditEvent {
    bool isKey = false;
    UIKey key = UIKey::Backspace;
    std::string text; // UTF-8, when not a key
};

struct UIInputFrame {
    std::vector<PointerSample> pointers;
    std::vector<UIEditEvent> edits;
};

} // namespace Engine
