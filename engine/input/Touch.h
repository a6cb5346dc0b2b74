#pragma once
// One finger on the screen as gameplay polls it. Positions are screen pixels, lower-left
// origin, y up.
#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    Vector2 position;
    Vector2 rawPosition; // where the finger went down
    Vector2 deltaPosition; // since the previous frame
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0; // quick presses in a row at the same place, this one included
};

} // namespace Engine
