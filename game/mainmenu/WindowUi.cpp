#include "game/mainmenu/WindowUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menu/UiKit.h"

namespace Quellor::Game::WindowUi {

Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                            Engine::Vector2 size) {
    return UiKit::Rect(name, &parent, anchor, position, size, anchor);
}

Engine::RectTransform& Fill(const std::string& name, Engine::Transform& parent, float left, float bottom, float right,
                            float top) {
    return UiKit::Stretched(name, &parent, {left, bottom}, {-right, -top});
}

Engine::Image& AddImage(Engine::RectTransform& rect, const std::string& sprite, Engine::Color color, bool raycast) {
    return UiKit::Image(rect.gameObject(), sprite, color, raycast);
}

Engine::Text& AddText(Engine::RectTransform& rect, const std::string& text, int fontSize, Engine::TextAnchor alignment,
                      Engine::Color color) {
    return UiKit::Label(rect.gameObject(), text, {fontSize, alignment, color, false, 0, false});
}

Engine::Button& AddButton(Engine::RectTransform& rect, const std::string& sprite, Engine::Color color, const std::string& label,
                          int fontSize) {
    Engine::Image& image = AddImage(rect, sprite, color, true);
    auto& button = rect.gameObject().AddComponent<Engine::Button>();
    button.targetGraphic = &image;
    if (!label.empty()) AddText(Fill("Label", rect), label, fontSize);
    return button;
}

Engine::GameObject& WindowRoot(const std::string& name, Engine::Transform* parent) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    go.AddComponent<Engine::CanvasGroup>();
    AddImage(rect, "", {0, 0, 0, 0.6f}, true);
    return go;
}

Engine::RectTransform& Panel(Engine::Transform& root, float height, float y) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>("Panel", &root);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({-50, height});
    rect.SetAnchoredPosition({0, y});
    AddImage(rect, "panel", Engine::Color::White(), true);
    return rect;
}

} // namespace Quellor::Game::WindowUi
