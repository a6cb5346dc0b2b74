#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    float result = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        screenWidth > 0 && screenHeight > 0) {
        float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
        float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
        float match = Mathf::Clamp01(matchWidthOrHeight);
        result = std::exp2(Mathf::Lerp(logWidth, logHeight, match));
    }
    return std::isfinite(result) && result > 0.0f ? result : 1.0f;
}

void CanvasScaler::OnEnable() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->SyncToScreen();
}

} // namespace Engine
