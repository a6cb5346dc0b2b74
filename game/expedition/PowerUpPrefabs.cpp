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
#include "game/menu/UiKit.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;

constexpr Engine::Vector2 CardSize{440, 190};
const Engine::Color CardFace{0.12f, 0.14f, 0.2f, 1};
constexpr Engine::Color Light = UiKit::LightText;
const Engine::Color Dark{0.08f, 0.08f, 0.1f, 1};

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
    UiKit::Image("Face", &root, {0.5f, 0.5f}, {0, 0}, {CardSize.x - 12, CardSize.y - 12}, "", CardFace);
    card.ribbonFrame = &UiKit::Image("RibbonFrame", &root, {0.5f, 1}, {0, -28}, {264, 48}, "", {1, 1, 1, 0.45f});
    card.ribbon = &UiKit::Image("Ribbon", &root, {0.5f, 1}, {0, -28}, {250, 38}, "", Light);
    card.rarityText = &UiKit::Label("RarityText", &root, {0.5f, 1}, {0, -28}, {240, 36}, "",
                                    {22, Engine::TextAnchor::MiddleCenter, Dark, true});

    auto& layout = UiKit::Rect("Layout", &root, {0.5f, 0.5f}, {0, -22}, {CardSize.x - 40, 130});
    card.titleText = &UiKit::Label("TitleText", &layout, {0.5f, 1}, {0, -24}, {CardSize.x - 40, 40}, "",
                                   {26, Engine::TextAnchor::MiddleCenter, Light, false});
    card.modifierText = &UiKit::Label("ModifierText", &layout, {0.5f, 0}, {0, 38}, {CardSize.x - 40, 60}, "",
                                      {40, Engine::TextAnchor::MiddleCenter, Light, true});

    auto& wide = UiKit::Rect("WideLayout", &root, {0.5f, 0.5f}, {0, -22}, {CardSize.x - 40, 130});
    card.titleText1 = &UiKit::Label("TitleText1", &wide, {0, 0.5f}, {100, 0}, {190, 60}, "",
                                    {24, Engine::TextAnchor::MiddleCenter, Light, false});
    card.modifierText1 = &UiKit::Label("ModifierText1", &wide, {1, 0.5f}, {-100, 0}, {190, 60}, "",
                                       {34, Engine::TextAnchor::MiddleCenter, Light, true});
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
    UiKit::Label("Title", &go.transform(), {0.5f, 1}, {0, -120}, {500, 56}, "",
                 {36, Engine::TextAnchor::MiddleCenter, Light, true})
        .SetText("Choose a power-up");
    UiKit::Label("Hint", &go.transform(), {0.5f, 1}, {0, -168}, {500, 34}, "",
                 {20, Engine::TextAnchor::MiddleCenter, {0.8f, 0.8f, 0.85f, 1}, false})
        .SetText("Every hero of your team gets it");
    auto& cards = UiKit::Rect("Cards", &go.transform(), {0.5f, 0.5f}, {0, -40}, {CardSize.x, 3 * CardSize.y + 2 * 24});
    UiKit::Column(cards.gameObject(), 24, Engine::TextAnchor::UpperCenter);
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
