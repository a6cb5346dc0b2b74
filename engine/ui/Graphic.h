#pragma once
// Base of everything the UI draws. Its colour is the author's; the renderer colour is a tint
// that controls apply on top (a button's pressed tint, a toggle's checkmark fading out). The
// drawn colour is color x rendererColor, with the CanvasGroup alpha applied by the draw walk.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return colorValue; }
    void SetColor(Color value) { colorValue = value; }
    // Whether pointer raycasts can hit this graphic (and so stop at it).
    bool raycastTarget = true;

    Color rendererColor() const { return rendererTint; }
    void SetRendererColor(Color value) { rendererTint = value; }
    Color drawColor() const;

    // Null (with an error logged once at Awake) when the object has a plain transform.
    RectTransform* rectTransform() const;
    // The root canvas the graphic belongs to; null outside any canvas.
    Canvas* canvas() const;

    void Awake() override;

protected:
    Graphic() = default;

private:
    Color colorValue = Color::White();
    Color rendererTint = Color::White();
};

} // namespace Engine
