#pragma once
// The building blocks the battle scene's info panels (character sheet, tooltips, stat rows,
// ability and item icons) are made of in code: rectangles, labels, pictures, bars and stacks, in
// one look.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
} // namespace Engine

namespace Quellor::Game {

class ValueSlider;

struct PanelWidgets {
    static const Engine::Color PanelColor;
    static const Engine::Color BlockColor;
    static const Engine::Color TextColor;
    static const Engine::Color DimTextColor;
    static const Engine::Color HealthColor;
    static const Engine::Color ShieldColor;
    static const Engine::Color ManaColor;

    // A rectangle under `parent` of `size`, anchored and pivoted at its centre.
    static Engine::RectTransform& Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 size = {0, 0});
    // The same rectangle filling its parent.
    static Engine::RectTransform& Fill(const std::string& name, Engine::Transform& parent);
    // A label that takes no touches; with `wrap`, it wraps and grows downward with its text.
    static Engine::Text& Label(const std::string& name, Engine::Transform& parent, int fontSize, Engine::Color color,
                               Engine::TextAnchor alignment, bool wrap = false);
    // A picture of `sprite` (a plain rectangle of `color` without one) that takes no touches.
    static Engine::Image& Picture(const std::string& name, Engine::Transform& parent, const std::string& sprite,
                                  Engine::Color color = {1, 1, 1, 1});
    // Lets a layout child take the row's width left over.
    static void Flexible(Engine::GameObject& go);
    // Fixes a layout child's height (and width when given).
    static void FixSize(Engine::GameObject& go, float height, float width = -1.0f);
    // A column that stacks its children at their preferred heights and grows with them.
    static Engine::VerticalLayoutGroup& Column(Engine::GameObject& go, float spacing, int padding, bool fitHeight);
    // A row that lays its children left to right at their preferred widths.
    static Engine::HorizontalLayoutGroup& Row(Engine::GameObject& go, float spacing, int padding);
    // A bar of `height` with its fill in `color` and "current/max" written over it; the player
    // cannot drag it.
    static ValueSlider& Bar(const std::string& name, Engine::Transform& parent, Engine::Color color, float height, bool withText,
                            Engine::Color trackColor = {0.05f, 0.05f, 0.07f, 1.0f});
    // The health bar drawn over the shield bar, so the shield shows stacked past the health.
    static void HealthAndShieldBars(Engine::Transform& parent, float height, ValueSlider*& health, ValueSlider*& shield);
};

} // namespace Quellor::Game
