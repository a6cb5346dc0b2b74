#pragma once
// How a sprite name is drawn, since the game has no art: a procedural shape in the sprite's
// colour, with a picture (a colour glyph of the picture font) on it, or, where that font or glyph
// is missing, a glyph of the UI font. The Image's colour tints all of them.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Polygon2D.h"

namespace Engine {

enum class SpriteShape { Rect, RoundedRect, Circle };

struct SpriteLook {
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::White();
    // RoundedRect: the corner radius as a fraction of the shorter side, 0..0.5.
    float cornerRadius = 0.2f;
    // UTF-8, one line; empty for none.
    std::string glyph;
    Color glyphColor = Color::White();
    // The glyph's font size as a fraction of the shorter side.
    float glyphScale = 0.6f;
    bool glyphBold = true;
    // UTF-8 colour glyph drawn instead of `glyph` when the picture font holds it; empty for none.
    std::string picture;
    // The picture's height as a fraction of the shorter side.
    float pictureScale = 0.8f;

    // The body's outline filling the rectangle.
    Polygon2D::Points Outline(const Rect& rect) const;
};

} // namespace Engine
