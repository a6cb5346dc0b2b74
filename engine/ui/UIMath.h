#pragma once
// Small helpers the UI code shares: per-axis access to vectors and tolerant comparisons.
#include <cmath>

#include "engine/core/Math.h"

namespace Engine::UIMath {

inline float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
inline Vector2 With(Vector2 v, int axis, float value) {
    Set(v, axis, value);
    return v;
}
inline Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// Layout values differ by rounding noise only; 1e-4 of a pixel is far below anything drawn.
inline bool Near(float a, float b) { return std::fabs(a - b) < 1e-4f; }
inline bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

} // namespace Engine::UIMath
