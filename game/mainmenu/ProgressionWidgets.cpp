#include "game/mainmenu/ProgressionWidgets.h"

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

using Engine::GameObject;
using Engine::Vector2;

const Engine::Color ProgressionWidgets::Light{0.96f, 0.96f, 0.96f, 1.0f};
const Engine::Color ProgressionWidgets::Gold{1.0f, 0.84f, 0.3f, 1.0f};
const Engine::Color ProgressionWidgets::Panel{0.11f, 0.13f, 0.19f, 0.98f};
const Engine::Color ProgressionWidgets::Card{0.22f, 0.26f, 0.36f, 1.0f};
const Engine::Color ProgressionWidgets::Green{0.22f, 0.62f, 0.32f, 1.0f};
const Engine::Color ProgressionWidgets::Blue{0.24f, 0.47f, 0.85f, 1.0f};

Engine::RectTransform& ProgressionWidgets::MakeRect(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                             Vector2 size) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::RectTransform& ProgressionWidgets::MakeStretched(const std::string& name, Engine::Transform* parent, float inset) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({-2 * inset, -2 * inset});
    return rect;
}

Engine::Image& ProgressionWidgets::MakeImage(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                      Vector2 size, const std::string& sprite, Engine::Color color) {
    auto& image = MakeRect(name, parent, anchor, position, size).gameObject().AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Engine::Text& ProgressionWidgets::MakeText(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size, const std::string& text, int fontSize, Engine::TextAnchor alignment,
                                    Engine::Color color) {
    auto& label = MakeRect(name, parent, anchor, position, size).gameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetFontStyle(Engine::FontStyle::Bold);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.raycastTarget = false;
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMin(14);
    label.SetFontSizeMax(fontSize);
    return label;
}

BaseButton& ProgressionWidgets::MakeButton(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size, const std::string& label, Engine::Color color) {
    Engine::Image& image = MakeImage(name, parent, anchor, position, size, "rounded", color);
    image.preserveAspect = false;
    image.raycastTarget = true;
    GameObject& go = image.gameObject();
    go.AddComponent<Engine::Button>();
    auto& button = go.AddComponent<BaseButton>();
    button.clickSound = Sound("click");
    button.buttonId = name;
    MakeText("Label", &go.transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 16, size.y - 8}, label, 24);
    return button;
}

Engine::Slider& ProgressionWidgets::MakeProgressBar(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                             Vector2 size, Engine::Color fill) {
    Engine::Image& track = MakeImage(name, parent, anchor, position, size, "rounded", {0.06f, 0.07f, 0.1f, 1});
    track.preserveAspect = false;
    auto& slider = track.gameObject().AddComponent<Engine::Slider>();
    Engine::Image& fillImage = MakeImage("Fill", &track.transform(), {0, 0}, {0, 0}, {0, 0}, "rounded", fill);
    fillImage.preserveAspect = false;
    Engine::RectTransform& fillRect = *Engine::RectTransform::Of(fillImage.gameObject());
    fillRect.SetAnchors({0, 0}, {1, 1});
    fillRect.SetSizeDelta({0, 0});
    slider.fillRect = &fillRect;
    slider.SetInteractable(false);
    return slider;
}

Tovane::BaseServices::Audio::SoundFileObject* ProgressionWidgets::Sound(const char* name) {
    auto* audio = Tovane::BaseServices::Audio::AudioService::Instance();
    auto* library = audio != nullptr ? audio->Library() : nullptr;
    return library != nullptr ? library->FindSound(name) : nullptr;
}

} // namespace Quellor::Game
