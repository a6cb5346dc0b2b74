#pragma once
// The cosines and sines of a circle divided into n equal steps, computed once per step count, so
// shapes drawn every frame do no trigonometry. The values are exactly those of the same angle
// computed on the spot: 2*Pi*i/n, or 2*Pi*(i+0.5)/n for the steps' middles.
#include <vector>

#include "engine/core/Math.h"

namespace Engine::UnitCircle {

// Step counts from 3 up to this are tabled.
constexpr int MaxTabledSegments = 64;

// (cos, sin) of step i, for i in [0, segments); null for a count outside the table.
const std::vector<Vector2>* Steps(int segments);
// (cos, sin) of the middle of step i; null for a count outside the table.
const std::vector<Vector2>* Middles(int segments);

} // namespace Engine::UnitCircle
