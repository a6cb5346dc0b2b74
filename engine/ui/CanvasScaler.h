#pragma once
// Chooses the scale factor of the canvas on its object. Scaling with the screen size blends the
// width and height ratios to the reference resolution in log space, so a screen twice as wide
// and half as tall as the reference, matched halfway, scales by one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    // Used in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    // Always positive.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;

    void OnEnable() override;
};

} // namespace Engine
