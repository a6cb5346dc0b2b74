#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteMetrics.h"

namespace Engine {

void Image::SetSprite(const std::string& name) {
    if (name == spriteName) return;
    spriteName = name;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Image::SetFillAmount(float value) { fill = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f; }

Rect Image::GetDrawingRect() const {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return {};
    Rect r = rt->rect();
    auto size = SpriteMetrics::Size(spriteName);
    if (!preserveAspect || !size || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = size->x / size->y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

Rect Image::GetFilledRect() const {
    Rect r = GetDrawingRect();
    if (type != ImageType::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * fill;
        if (fillOrigin == 1) r.x += r.width - w;
        r.width = w;
    } else if (fillMethod == FillMethod::Vertical) {
        float h = r.height * fill;
        if (fillOrigin == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    auto size = SpriteMetrics::Size(spriteName);
    if (rt == nullptr || !size) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(*size);
}

float Image::preferredWidth() const {
    auto size = SpriteMetrics::Size(spriteName);
    return size ? size->x : 0.0f;
}

float Image::preferredHeight() const {
    auto size = SpriteMetrics::Size(spriteName);
    return size ? size->y : 0.0f;
}

} // namespace Engine
