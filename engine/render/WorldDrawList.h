#pragma once
// The world part of a frame: the camera's background, then every enabled drawable on a layer the
// camera sees, in painter's order.
#include "engine/render/RenderFrame.h"

namespace Engine {

class Camera;

// Boards go first, then ground shapes (quads, rings), then what stands on the board (shapes,
// particles, lines, and bars with a depth anchor), then the other world bars; within each group
// the farther from the camera (depth minus sorting offset) draws first, ties in creation order.
// Anchored items take their anchor's depth, and their own depth orders them among its parts.
class WorldDrawList {
public:
    static void Collect(const Camera& camera, RenderFrame& out);
};

} // namespace Engine
