#pragma once
// Small shared vocabulary of the tween module: how loops repeat and the values a From() accepts.
#include <variant>

#include "engine/core/Math.h"

namespace Engine {

enum class LoopType {
    Restart,    // each loop starts again from the start value
    Yoyo,       // every other loop runs backwards
    Incremental // each loop adds the change again (start and end move on by it)
};

// A from-value: the types a value tween can run on.
using TweenValue = std::variant<float, int, Vector2, Vector3, Color>;

} // namespace Engine
