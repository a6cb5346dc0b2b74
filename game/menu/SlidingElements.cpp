#include "game/menu/SlidingElements.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Quellor::Game {

void SlidingElements::Start() {
    if (Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>()) canvasRectTransform = canvas->rectTransform();
}

Engine::RectTransform* SlidingElements::GetRectTransformOnBack() const {
    Engine::RectTransform* best = nullptr;
    for (const auto& element : slidingElements)
        if (Engine::RectTransform* rect = element.Get())
            if (best == nullptr || rect->anchoredPosition().x < best->anchoredPosition().x) best = rect;
    return best;
}

Engine::RectTransform* SlidingElements::GetRectTransformOnForward() const {
    Engine::RectTransform* best = nullptr;
    for (const auto& element : slidingElements)
        if (Engine::RectTransform* rect = element.Get())
            if (best == nullptr || rect->anchoredPosition().x > best->anchoredPosition().x) best = rect;
    return best;
}

void SlidingElements::FixedUpdate() {
    const float step = speed * direction * Engine::Time::deltaTime();
    for (const auto& element : slidingElements) {
        Engine::RectTransform* rect = element.Get();
        if (rect == nullptr) continue;
        Engine::Vector2 position = rect->anchoredPosition();
        position.x += step;
        rect->SetAnchoredPosition(position);
        const Engine::RectTransform* canvas = canvasRectTransform.Get();
        if (canvas == nullptr) continue;
        const float width = rect->rect().width;
        if (direction > 0 && position.x > canvas->rect().width) {
            position.x = GetRectTransformOnBack()->anchoredPosition().x - width;
            rect->SetAnchoredPosition(position);
        } else if (direction < 0 && position.x < 0) {
            position.x = GetRectTransformOnForward()->anchoredPosition().x + width;
            rect->SetAnchoredPosition(position);
        }
    }
}

} // namespace Quellor::Game
