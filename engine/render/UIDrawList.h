#pragma once
// The UI part of a frame: the UI draw walk's items, back to front, as polygons and text lines in
// screen pixels, each with the clip rectangle of its masks.
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/UIDrawWalk.h"

namespace Engine {

class SpriteRegistry;

// Images draw their sprite's procedural look (filled images only their filled part), raw images
// the runtime texture they name (a video's picture, fitted with its aspect) or else that
// texture's look or a plain rectangle, texts their laid-out runs.
class UIDrawList {
public:
    // Every root canvas, looks from SpriteRegistry::Instance().
    static void Collect(RenderFrame& out);
    static void Append(const std::vector<UIDrawItem>& items, const SpriteRegistry& sprites, RenderFrame& out);
};

} // namespace Engine
