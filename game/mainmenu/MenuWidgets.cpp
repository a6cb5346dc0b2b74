#include "game/mainmenu/MenuWidgets.h"

#include "engine/ui/Button.h"

namespace Quellor::Game::MenuWidgets {

Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                            Engine::Vector2 size) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::RectTransform& Fill(const std::string& name, Engine::Transform& parent, Engine::Vector2 offsetMin,
                            Engine::Vector2 offsetMax) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax({-offsetMax.x, -offsetMax.y});
    return rect;
}

Engine::Text& Label(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                    Engine::Vector2 size, const std::string& text, int fontSize, Engine::TextAnchor alignment) {
    auto& label = Rect(name, parent, anchor, position, size).gameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(TextColor);
    label.raycastTarget = false;
    return label;
}

Engine::Image& Picture(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                       Engine::Vector2 size, const std::string& sprite, Engine::Color color) {
    auto& image = Rect(name, parent, anchor, position, size).gameObject().AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

Engine::GameObject& Button(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                           Engine::Vector2 size, const std::string& sprite, Engine::Color color) {
    Engine::Image& image = Picture(name, parent, anchor, position, size, sprite, color);
    image.raycastTarget = true;
    auto& button = image.gameObject().AddComponent<Engine::Button>();
    button.targetGraphic = &image;
    return image.gameObject();
}

} // namespace Quellor::Game::MenuWidgets
