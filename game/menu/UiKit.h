#pragma once
// The small pieces every screen built in code is made of: a rectangle placed on its parent or
// stretched over it, a picture, a label, a button with its label, rows and columns, and the
// library's sounds. Each screen keeps its own look by what it passes; nothing here picks a colour
// or a size for it, beyond the two text colours every screen shares.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menu/BaseButton.h"

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game::UiKit {

// The text colours the screens share: light text on the dark panels, gold for money and the
// highlights.
inline constexpr Engine::Color LightText{0.96f, 0.96f, 0.96f, 1.0f};
inline constexpr Engine::Color GoldText{1.0f, 0.84f, 0.3f, 1.0f};

// How a label is set: a zero minFontSize keeps the size; above zero the label shrinks down to it
// to fit its rectangle instead of running past it.
struct TextStyle {
    int fontSize = 14;
    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
    Engine::Color color = Engine::Color::White();
    bool bold = false;
    int minFontSize = 0;
    // Off for text shown as typed (a player's name), where a '<' is no markup.
    bool richText = true;
};

// A child anchored at one point of its parent (a root when parent is null), its pivot placed there, sized.
Engine::RectTransform& Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                            Engine::Vector2 size, Engine::Vector2 pivot = {0.5f, 0.5f});
// A child covering its parent, its lower-left corner moved by offsetMin and its upper-right by offsetMax.
Engine::RectTransform& Stretched(const std::string& name, Engine::Transform* parent, Engine::Vector2 offsetMin = {0, 0},
                                 Engine::Vector2 offsetMax = {0, 0});

// A picture on an object; touches pass through it unless raycastTarget.
Engine::Image& Image(Engine::GameObject& go, const std::string& sprite, Engine::Color color = Engine::Color::White(),
                     bool raycastTarget = false);
Engine::Image& Image(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                     Engine::Vector2 size, const std::string& sprite, Engine::Color color = Engine::Color::White(),
                     bool raycastTarget = false);

// A label on an object; touches pass through it.
Engine::Text& Label(Engine::GameObject& go, const std::string& text, const TextStyle& style);
Engine::Text& Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                    Engine::Vector2 size, const std::string& text, const TextStyle& style);

// A row of children `spacing` apart, gathered at `alignment`, each at its own size (the layout
// neither sizes nor stretches them).
Engine::HorizontalLayoutGroup& Row(Engine::GameObject& go, float spacing,
                                   Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// The same, top down.
Engine::VerticalLayoutGroup& Column(Engine::GameObject& go, float spacing,
                                    Engine::TextAnchor alignment = Engine::TextAnchor::UpperCenter);

// The default library's sound of that name, or null without an audio service.
Tovane::BaseServices::Audio::SoundFileObject* Sound(const char* name);

// A touchable "rounded" button in `color` with the button kit Kit on it (its id is its name; it
// clicks with the "click" sound) and its label in a centred child "Label", `labelInset` smaller.
template <class Kit = BaseButton>
Kit& Button(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
            Engine::Vector2 size, Engine::Color color, const std::string& label, const TextStyle& labelStyle,
            Engine::Vector2 labelInset) {
    Engine::Image& face = Image(name, parent, anchor, position, size, "rounded", color, true);
    Engine::GameObject& go = face.gameObject();
    go.AddComponent<Engine::Button>();
    auto& kit = go.AddComponent<Kit>();
    kit.clickSound = Sound("click");
    kit.buttonId = name;
    Label("Label", &go.transform(), {0.5f, 0.5f}, {0, 0}, size - labelInset, label, labelStyle);
    return kit;
}

} // namespace Quellor::Game::UiKit
