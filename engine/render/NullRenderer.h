#pragma once
// The headless renderer: drawing does nothing, but it can say what a real renderer would draw
// now, as the frame's commands, for tests.
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace Engine {

class NullRenderer final : public Renderer {
public:
    void Draw() override {}
    // Lays the UI out like a real frame would.
    RenderFrame WouldDraw() const;
};

} // namespace Engine
