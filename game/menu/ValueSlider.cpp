#include "game/menu/ValueSlider.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace Quellor::Game {

void ValueSlider::UpdateSlider(float current, float max) {
    const bool hasRange = max > 0.0f;
    if (Engine::Slider* bar = slider.Get()) {
        // Dividing by a maximum of 0 would hand the bar a NaN or an infinity.
        bar->SetValue(hasRange ? current / max : 0.0f);
        bar->gameObject().SetActive(hasRange);
    }
    if (Engine::Text* label = valueText.Get()) label->SetText(Engine::Format("{0:F1}/{1:F1}", current, max));
}

} // namespace Quellor::Game
