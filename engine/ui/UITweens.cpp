#include "engine/ui/UITweens.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine {

Tween DOFade(CanvasGroup& g, float endValue, float duration) {
    return DOTween::To<float>(g, [&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, endValue, duration);
}

Tween DOFade(Graphic& g, float endValue, float duration) {
    return DOTween::To<float>(
        g, [&g] { return g.color().a; },
        [&g](float a) {
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        },
        endValue, duration);
}

Tween DOColor(Graphic& g, Color endValue, float duration) {
    return DOTween::To<Color>(g, [&g] { return g.color(); }, [&g](Color c) { g.SetColor(c); }, endValue, duration);
}

Tween DOAnchorPos(RectTransform& rt, Vector2 endValue, float duration) {
    return DOTween::To<Vector2>(rt, [&rt] { return rt.anchoredPosition(); }, [&rt](Vector2 p) { rt.SetAnchoredPosition(p); },
                                endValue, duration);
}

Tween DOAnchorPosX(RectTransform& rt, float endValue, float duration) {
    return DOTween::To<float>(
        rt, [&rt] { return rt.anchoredPosition().x; },
        [&rt](float x) { rt.SetAnchoredPosition({x, rt.anchoredPosition().y}); }, endValue, duration);
}

Tween DOAnchorPosY(RectTransform& rt, float endValue, float duration) {
    return DOTween::To<float>(
        rt, [&rt] { return rt.anchoredPosition().y; },
        [&rt](float y) { rt.SetAnchoredPosition({rt.anchoredPosition().x, y}); }, endValue, duration);
}

Tween DOSizeDelta(RectTransform& rt, Vector2 endValue, float duration) {
    return DOTween::To<Vector2>(rt, [&rt] { return rt.sizeDelta(); }, [&rt](Vector2 s) { rt.SetSizeDelta(s); }, endValue, duration);
}

Tween DOFillAmount(Image& image, float endValue, float duration) {
    return DOTween::To<float>(image, [&image] { return image.fillAmount(); }, [&image](float v) { image.SetFillAmount(v); },
                              endValue, duration);
}

Tween DOValue(Slider& slider, float endValue, float duration) {
    return DOTween::To<float>(slider, [&slider] { return slider.value(); }, [&slider](float v) { slider.SetValue(v); }, endValue,
                              duration);
}

} // namespace Engine
