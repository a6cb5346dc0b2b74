#include "game/expedition/PanelWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menu/UiKit.h"
#include "game/menu/ValueSlider.h"

namespace Quellor::Game {

using Engine::GameObject;

const Engine::Color PanelWidgets::PanelColor{0.11f, 0.12f, 0.16f, 1.0f};
const Engine::Color PanelWidgets::BlockColor{0.18f, 0.2f, 0.26f, 1.0f};
const Engine::Color PanelWidgets::TextColor = UiKit::LightText;
const Engine::Color PanelWidgets::DimTextColor{0.78f, 0.8f, 0.86f, 1.0f};
const Engine::Color PanelWidgets::HealthColor{0.32f, 0.78f, 0.36f, 1.0f};
const Engine::Color PanelWidgets::ShieldColor{0.85f, 0.85f, 0.85f, 1.0f};
const Engine::Color PanelWidgets::ManaColor{0.3f, 0.55f, 0.95f, 1.0f};

Engine::RectTransform& PanelWidgets::Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 size) {
    return UiKit::Rect(name, parent, {0.5f, 0.5f}, {0, 0}, size);
}

Engine::RectTransform& PanelWidgets::Fill(const std::string& name, Engine::Transform& parent) {
    return UiKit::Stretched(name, &parent);
}

Engine::Text& PanelWidgets::Label(const std::string& name, Engine::Transform& parent, int fontSize, Engine::Color color,
                                  Engine::TextAnchor alignment, bool wrap) {
    Engine::RectTransform& rect = Rect(name, &parent, {100, static_cast<float>(fontSize) + 8.0f});
    Engine::Text& text = UiKit::Label(rect.gameObject(), "", {fontSize, alignment, color});
    text.SetWordWrap(wrap);
    text.SetOverflowMode(Engine::TextOverflow::Overflow);
    return text;
}

Engine::Image& PanelWidgets::Picture(const std::string& name, Engine::Transform& parent, const std::string& sprite,
                                     Engine::Color color) {
    return UiKit::Image(Rect(name, &parent).gameObject(), sprite, color);
}

void PanelWidgets::Flexible(GameObject& go) {
    auto* element = go.GetComponent<Engine::LayoutElement>();
    if (element == nullptr) element = &go.AddComponent<Engine::LayoutElement>();
    element->SetFlexibleWidth(1.0f);
}

void PanelWidgets::FixSize(GameObject& go, float height, float width) {
    auto* element = go.GetComponent<Engine::LayoutElement>();
    if (element == nullptr) element = &go.AddComponent<Engine::LayoutElement>();
    if (height >= 0.0f) {
        element->SetMinHeight(height);
        element->SetPreferredHeight(height);
    }
    if (width >= 0.0f) {
        element->SetMinWidth(width);
        element->SetPreferredWidth(width);
    }
}

Engine::VerticalLayoutGroup& PanelWidgets::Column(GameObject& go, float spacing, int padding, bool fitHeight) {
    auto& column = go.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetPadding({padding, padding, padding, padding});
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    if (fitHeight) go.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    return column;
}

Engine::HorizontalLayoutGroup& PanelWidgets::Row(GameObject& go, float spacing, int padding) {
    auto& row = go.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetPadding({padding, padding, padding, padding});
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    return row;
}

ValueSlider& PanelWidgets::Bar(const std::string& name, Engine::Transform& parent, Engine::Color color, float height,
                               bool withText, Engine::Color trackColor) {
    Engine::RectTransform& root = Rect(name, &parent, {100, height});
    FixSize(root.gameObject(), height);
    auto& bar = root.gameObject().AddComponent<ValueSlider>();
    // The slider's own object carries the track, so an empty range hides the whole bar.
    Engine::RectTransform& track = Fill("Track", root);
    auto& back = track.gameObject().AddComponent<Engine::Image>();
    back.SetColor(trackColor);
    back.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<Engine::Slider>();
    slider.SetInteractable(false);
    Engine::RectTransform& area = Fill("FillArea", track);
    Engine::Image& fill = Picture("Fill", area, "", color);
    fill.rectTransform()->SetAnchors({0, 0}, {1, 1});
    fill.rectTransform()->SetSizeDelta({0, 0});
    slider.fillRect = fill.rectTransform();
    bar.slider = &slider;
    if (withText) {
        Engine::Text& text = Label("Value", track, static_cast<int>(height) - 6, TextColor, Engine::TextAnchor::MiddleCenter);
        text.rectTransform()->SetAnchors({0, 0}, {1, 1});
        text.rectTransform()->SetSizeDelta({0, 0});
        bar.valueText = &text;
    }
    return bar;
}

void PanelWidgets::HealthAndShieldBars(Engine::Transform& parent, float height, ValueSlider*& health, ValueSlider*& shield) {
    Engine::RectTransform& block = Rect("HealthAndShield", &parent, {100, height});
    FixSize(block.gameObject(), height);
    shield = &Bar("ShieldBar", block, ShieldColor, height, false);
    health = &Bar("HealthBar", block, HealthColor, height, true, {0, 0, 0, 0});
    for (ValueSlider* bar : {shield, health}) {
        auto* rect = Engine::RectTransform::Of(bar->gameObject());
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
}

} // namespace Quellor::Game
