#include "game/expedition/PowerUpPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/expedition/GamePowerUpWindow.h"
#include "game/expedition/PowerUpCard.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;

constexpr Engine::Vector2 CardSize{440, 190};
const Engine::Color CardFace{0.12f, 0.14f, 0.2f, 1};
const Engine::Color Light{0.96f, 0.96f, 0.96f, 1};
const Engine::Color Dark{0.08f, 0.08f, 0.1f, 1};

Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor,
                                Engine::Vector2 position, Engine::Vector2 size) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, &parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::Image& MakeImage(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                         Engine::Vector2 size, Engine::Color color) {
    auto& image = MakeRect(name, parent, anchor, position, size).gameObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

Engine::Text& MakeText(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                       Engine::Vector2 size, int fontSize, Engine::Color color, bool bold) {
    auto& label = MakeRect(name, parent, anchor, position, size).gameObject().AddComponent<Engine::Text>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    if (bold) label.SetFontStyle(Engine::FontStyle::Bold);
    label.raycastTarget = false;
    return label;
}

// A frame in the rarity's colour around a dark face; the ribbon with the rarity's name across the
// top. The main layout stacks the stat's name over the value; the wide one (hidden on this canvas)
// puts them side by side.
GameObject& BuildCard(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(PowerUpPrefabs::CardTemplate, parent);
    Engine::RectTransform::Of(go)->SetSizeDelta(CardSize);
    auto& background = go.AddComponent<Engine::Image>();
    auto& button = go.AddComponent<Engine::Button>();
    button.targetGraphic = &background;
    auto& card = go.AddComponent<PowerUpCard>();
    card.background = &background;
    Engine::Transform& root = go.transform();
    MakeImage("Face", root, {0.5f, 0.5f}, {0, 0}, {CardSize.x - 12, CardSize.y - 12}, CardFace);
    card.ribbonFrame = &MakeImage("RibbonFrame", root, {0.5f, 1}, {0, -28}, {264, 48}, {1, 1, 1, 0.45f});
    card.ribbon = &MakeImage("Ribbon", root, {0.5f, 1}, {0, -28}, {250, 38}, Light);
    card.rarityText = &MakeText("RarityText", root, {0.5f, 1}, {0, -28}, {240, 36}, 22, Dark, true);

    auto& layout = MakeRect("Layout", root, {0.5f, 0.5f}, {0, -22}, {CardSize.x - 40, 130});
    card.titleText = &MakeText("TitleText", layout, {0.5f, 1}, {0, -24}, {CardSize.x - 40, 40}, 26, Light, false);
    card.modifierText = &MakeText("ModifierText", layout, {0.5f, 0}, {0, 38}, {CardSize.x - 40, 60}, 40, Light, true);

    auto& wide = MakeRect("WideLayout", root, {0.5f, 0.5f}, {0, -22}, {CardSize.x - 40, 130});
    card.titleText1 = &MakeText("TitleText1", wide, {0, 0.5f}, {100, 0}, {190, 60}, 24, Light, false);
    card.modifierText1 = &MakeText("ModifierText1", wide, {1, 0.5f}, {-100, 0}, {190, 60}, 34, Light, true);
    wide.gameObject().SetActive(false);
    return go;
}

GameObject& BuildWindow(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(PowerUpPrefabs::WindowTemplate, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    go.AddComponent<Engine::CanvasGroup>();
    // The dimmed backdrop catches the touches that miss a card, so the board behind stays still.
    go.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.72f});
    auto& window = go.AddComponent<GamePowerUpWindow>();
    MakeText("Title", go.transform(), {0.5f, 1}, {0, -120}, {500, 56}, 36, Light, true).SetText("Choose a power-up");
    MakeText("Hint", go.transform(), {0.5f, 1}, {0, -168}, {500, 34}, 20, {0.8f, 0.8f, 0.85f, 1}, false)
        .SetText("Every hero of your team gets it");
    auto& cards = MakeRect("Cards", go.transform(), {0.5f, 0.5f}, {0, -40}, {CardSize.x, 3 * CardSize.y + 2 * 24});
    auto& column = cards.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(24);
    column.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    window.powerUpCardsParent = &cards;
    window.powerUpCard = Engine::Prefabs::Find(PowerUpPrefabs::CardTemplate);
    return go;
}

} // namespace

void PowerUpPrefabs::Register() {
    Engine::Prefabs::Register(CardTemplate, BuildCard);
    Engine::Prefabs::Register(WindowTemplate, BuildWindow);
}

} // namespace Quellor::Game
