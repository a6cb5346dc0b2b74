#pragma once
// Tween shortcuts for the UI: fades, colours, anchored positions, sizes, fills and slider values.
// Each tween's target is the component it changes; once that is destroyed the tween ends
// quietly. Fades change only the alpha of the colour.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

Tween DOFade(CanvasGroup& group, float endValue, float duration);
// Any graphic: Image, Text, RawImage.
Tween DOFade(Graphic& graphic, float endValue, float duration);
Tween DOColor(Graphic& graphic, Color endValue, float duration);

Tween DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration);
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration);
Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration);
Tween DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration);

Tween DOFillAmount(Image& image, float endValue, float duration);
// Sets the value through SetValue, so onValueChanged fires as it moves.
Tween DOValue(Slider& slider, float endValue, float duration);

} // namespace Engine
