#include "game/menu/ButtonListing.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"

namespace Quellor::Game {

void ButtonListing::OnButtonClick(bool selected) {
    Engine::Image* image = parentImage.Get();
    if (image == nullptr) return;
    Engine::DOTween::Kill(*image);
    Engine::DOFade(*image, selected ? 1.0f : 0.0f, FadeDuration);
}

void ButtonListing::OnDisable() {
    if (Engine::Image* image = parentImage.Get()) Engine::DOTween::Kill(*image);
}

} // namespace Quellor::Game
