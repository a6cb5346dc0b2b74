#include "engine/render/SpriteLook.h"

#include <algorithm>

namespace Engine {

Polygon2D::Points SpriteLook::Outline(const Rect& r) const {
    switch (shape) {
    case SpriteShape::RoundedRect:
        return Polygon2D::RoundedRectangle(r, cornerRadius * std::min(r.width, r.height));
    case SpriteShape::Circle:
        return Polygon2D::Ellipse(r.center(), r.width * 0.5f, r.height * 0.5f, 48);
    case SpriteShape::Rect:
        break;
    }
    return Polygon2D::Rectangle(r);
}

} // namespace Engine
