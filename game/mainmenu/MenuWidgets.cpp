/*
 * Lays out menu elements by passing names, anchors and sizes on to UiKit, which creates the
 * objects, and adds what the menu needs on top: its text color, a clickable image and a scrolling
 * list. The functions keep no state and return references to what they put under the given parent,
 * for the caller to fill and wire further.
 */
#include "game/mainmenu/MenuWidgets.h"

#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectMask2D.h"

#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Button.h"

#include "game/menu/UiKit.h"

namespace Quellor::Game::MenuWidgets {

Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                            Engine::Vector2 size) {
    return UiKit::Rect(name, &parent, anchor, position, size);
}

Engine::RectTransform& Fill(const std::string& name, Engine::Transform& parent, Engine::Vector2 offsetMin,
                            Engine::Vector2 offsetMax) {
    // Callers give right and top insets as positive numbers, while the kit takes them as offsets
    // from the upper right corner, hence the signs: (8, 4) goes on as (-8, -4).
    return UiKit::Stretched(name, &parent, offsetMin, {-offsetMax.x, -offsetMax.y});
}

Engine::Text& Label(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                    Engine::Vector2 size, const std::string& text, int fontSize, Engine::TextAnchor alignment) {
    return UiKit::Label(name, &parent, anchor, position, size, text, {fontSize, alignment, TextColor});
}

Engine::Image& Picture(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                       Engine::Vector2 size, const std::string& sprite, Engine::Color color) {
    return UiKit::Image(name, &parent, anchor, position, size, sprite, color);
}

Engine::GameObject& Button(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                           Engine::Vector2 size, const std::string& sprite, Engine::Color color) {
    Engine::Image& image = UiKit::Image(name, &parent, anchor, position, size, sprite, color, true);
    // The image just created is what the button tints or swaps to show its state.
    image.gameObject().AddComponent<Engine::Button>().targetGraphic = &image;
    return image.gameObject();
}

Engine::ScrollRect& VerticalScrollList(const std::string& contentName, Engine::RectTransform& viewport, float spacing,
                                       const Engine::RectOffset& padding, float dim) {
    viewport.gameObject().AddComponent<Engine::Image>().SetColor({0.05f, 0.06f, 0.1f, dim});
    viewport.gameObject().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& content =
        *Engine::RectTransform::Of(Engine::GameObject::Create<Engine::RectTransform>(contentName, &viewport));
    // Anchored along the viewport's top edge with the pivot there too, so the content is as wide
    // as the viewport and grows downward as rows are added.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& layout = content.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetPadding(padding);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // Without forced expansion, rows are not stretched to fill spare room in the content.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // Sets the content's height from its rows, starting from the 0 above; without it the scroll
    // rect would have no length to scroll.
    content.gameObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scrollRect = viewport.gameObject().AddComponent<Engine::ScrollRect>();
    scrollRect.horizontal = false;
    scrollRect.content = &content;
    scrollRect.viewport = &viewport;
    scrollRect.movementType = Engine::ScrollRect::MovementType::Clamped;
    return scrollRect;
}

} // namespace Quellor::Game::MenuWidgets
