#include "engine/render/NullRenderer.h"

namespace Engine {

RenderFrame NullRenderer::WouldDraw() const {
    RenderFrame frame;
    RenderFrame::Collect(frame);
    return frame;
}

} // namespace Engine
