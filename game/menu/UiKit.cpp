#include "game/menu/UiKit.h"

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "BaseScripts/Runtime/AudioService/AudioService.h"

namespace Quellor::Game::UiKit {

using Engine::GameObject;
using Engine::Vector2;

Engine::RectTransform& Rect(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                            Vector2 pivot) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::RectTransform& Stretched(const std::string& name, Engine::Transform* parent, Vector2 offsetMin, Vector2 offsetMax) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

Engine::Image& Image(GameObject& go, const std::string& sprite, Engine::Color color, bool raycastTarget) {
    auto& image = go.AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.raycastTarget = raycastTarget;
    return image;
}

Engine::Image& Image(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                     const std::string& sprite, Engine::Color color, bool raycastTarget) {
    return Image(Rect(name, parent, anchor, position, size).gameObject(), sprite, color, raycastTarget);
}

Engine::Text& Label(GameObject& go, const std::string& text, const TextStyle& style) {
    auto& label = go.AddComponent<Engine::Text>();
    if (!style.richText) label.SetSupportRichText(false);
    label.SetText(text);
    label.SetFontSize(style.fontSize);
    if (style.bold) label.SetFontStyle(Engine::FontStyle::Bold);
    label.SetColor(style.color);
    label.SetAlignment(style.alignment);
    label.raycastTarget = false;
    if (style.minFontSize > 0) {
        label.SetEnableAutoSizing(true);
        label.SetFontSizeMin(style.minFontSize);
        label.SetFontSizeMax(style.fontSize);
    }
    return label;
}

Engine::Text& Label(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    const std::string& text, const TextStyle& style) {
    return Label(Rect(name, parent, anchor, position, size).gameObject(), text, style);
}

namespace {

template <class Group>
Group& Stack(GameObject& go, float spacing, Engine::TextAnchor alignment) {
    auto& group = go.AddComponent<Group>();
    group.SetSpacing(spacing);
    group.SetChildAlignment(alignment);
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    return group;
}

} // namespace

Engine::HorizontalLayoutGroup& Row(GameObject& go, float spacing, Engine::TextAnchor alignment) {
    return Stack<Engine::HorizontalLayoutGroup>(go, spacing, alignment);
}

Engine::VerticalLayoutGroup& Column(GameObject& go, float spacing, Engine::TextAnchor alignment) {
    return Stack<Engine::VerticalLayoutGroup>(go, spacing, alignment);
}

Tovane::BaseServices::Audio::SoundFileObject* Sound(const char* name) {
    auto* audio = Tovane::BaseServices::Audio::AudioService::Instance();
    auto* library = audio != nullptr ? audio->Library() : nullptr;
    return library != nullptr ? library->FindSound(name) : nullptr;
}

} // namespace Quellor::Game::UiKit
