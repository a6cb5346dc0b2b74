#pragma once
// What draws a frame: the world from the live camera (board, shapes, particles, lines, bars),
// then the UI over it. The SDL renderer draws into a window or the offscreen driver; the null
// renderer draws nothing.
namespace Engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw() = 0;
};

} // namespace Engine
