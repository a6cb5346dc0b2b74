#pragma once
// Clips everything under its object to its rectangle, for drawing and for raycasts
// (a scroll view's viewport).
#include "engine/core/Component.h"

namespace Engine {

class RectMask2D : public Component {};

} // namespace Engine
