#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Color Graphic::drawColor() const {
    return {colorValue.r * rendererTint.r, colorValue.g * rendererTint.g, colorValue.b * rendererTint.b,
            colorValue.a * rendererTint.a};
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->enabled()) found = c;
    return found;
}

void Graphic::Awake() {
    if (rectTransform() == nullptr)
        Log::Error(TypeName() + " on '" + gameObject().name + "' needs a RectTransform; it is not drawn");
}

} // namespace Engine
