#pragma once
// A sprite drawn in its rectangle, tinted by its colour. A filled image shows only part of the
// sprite (health bars, cooldown wheels): fillAmount of it, along the fill method from its origin.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/core/Rect.h"

namespace Engine {

enum class ImageType { Simple, Filled };
// Horizontal origins: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180: the edge 0 bottom, 1 left,
// 2 top, 3 right. Radial360: the direction 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic, public ILayoutElement {
public:
    // The sprite's name; empty draws a plain rectangle of the colour.
    const std::string& sprite() const { return spriteName; }
    void SetSprite(const std::string& name);

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount() const { return fill; }
    // Clamped to [0, 1]; a non-finite value counts as 0.
    void SetFillAmount(float value);
    // Keep the sprite's aspect ratio inside the rectangle (when its size is known).
    bool preserveAspect = false;

    // The part of the rectangle the sprite covers, in local units: the whole rectangle unless
    // preserveAspect fits the sprite inside it around the pivot.
    Rect GetDrawingRect() const;
    // For Filled Horizontal and Vertical images: the filled part of the drawing rectangle.
    Rect GetFilledRect() const;
    // Sizes the rectangle to the sprite's native size, when known.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string spriteName;
    float fill = 1.0f;
};

} // namespace Engine
