/*
 * Builds the menu's templates in code and registers each builder under its name. A builder creates
 * a root object, adds the component that will drive it, then creates the child pictures and labels
 * and stores them in that component's fields, so the component needs no search by name later. Two
 * templates hold a reference to another one, the level-up window to its slot and the history card
 * to its hero card, which they look up by name while being built. Child positions run from the
 * given anchor of the parent to the child's centre.
 */
#include "game/mainmenu/MenuPrefabs.h"

#include "BaseScripts/Runtime/UIAnimationService/UIParticle.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/mainmenu/ContinueGameWindow.h"
#include "game/mainmenu/ExpeditionHistoryCard.h"
#include "game/mainmenu/ExpeditionHistoryCharacterCard.h"
#include "game/mainmenu/LevelUpWindow.h"
#include "game/mainmenu/MenuWidgets.h"
#include "game/menu/BaseButton.h"
#include "game/progression/FeatureSlot.h"

namespace Quellor::Game {

namespace {

using namespace MenuWidgets;
using Engine::GameObject;

// The item row in BuildHistoryCharacterCard is centred for exactly three places; another count
// needs a new start offset there as well.
constexpr int HistoryItemPlaces = 3;
const Engine::Color PanelColor{0.16f, 0.19f, 0.28f, 1};
const Engine::Color DimColor{0.02f, 0.03f, 0.06f, 0.9f};

// A window's root: full screen, dimming what is behind it, so a tap outside its panel is its own.
GameObject& WindowRoot(const std::string& name, Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    // Anchors on opposite corners with a zero size delta make the window exactly as large as its
    // parent, whatever that size is.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    go.AddComponent<Engine::CanvasGroup>();
    go.AddComponent<Engine::Image>().SetColor(DimColor);
    return go;
}

GameObject& BuildParticle(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(MenuPrefabs::ParticleTemplate, parent);
    Engine::RectTransform::Of(go)->SetSizeDelta({34, 34});
    auto& image = go.AddComponent<Engine::Image>();
    // Particles fly over the menu's buttons, so they must not catch the taps meant for what lies
    // beneath.
    image.raycastTarget = false;
    go.AddComponent<Tovane::BaseServices::UIAnimator::UIParticle>().image = &image;
    return go;
}

GameObject& BuildFeatureSlot(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(MenuPrefabs::FeatureSlotTemplate, parent);
    Engine::RectTransform::Of(go)->SetSizeDelta({400, 84});
    // The slot is placed by the level-up window's vertical layout, which reads the preferred size;
    // it repeats the rectangle's own 400 by 84, and the two should change together.
    auto& element = go.AddComponent<Engine::LayoutElement>();
    element.SetPreferredWidth(400);
    element.SetPreferredHeight(84);
    auto& slot = go.AddComponent<FeatureSlot>();
    Engine::Image& background =
        Picture("Background", go.transform(), {0.5f, 0.5f}, {0, 0}, {400, 84}, "rounded", {0.2f, 0.24f, 0.35f, 1});
    slot.background = &background.gameObject();
    slot.icon = &Picture("Icon", go.transform(), {0, 0.5f}, {48, 0}, {64, 64}, "white");
    slot.title = &Label("Title", go.transform(), {0, 0.5f}, {200, 15}, {190, 32}, "", 26, Engine::TextAnchor::MiddleLeft);
    slot.subtype = &Label("Kind", go.transform(), {0, 0.5f}, {200, -16}, {190, 26}, "", 20, Engine::TextAnchor::MiddleLeft);
    slot.newText = &Label("New", go.transform(), {1, 0.5f}, {-44, 0}, {72, 32}, "NEW", 22);
    slot.newText->SetColor({1.0f, 0.84f, 0.3f, 1});
    return go;
}

GameObject& BuildLevelUpWindow(Engine::Transform* parent) {
    GameObject& root = WindowRoot(MenuPrefabs::LevelUpWindowTemplate, parent);
    auto& window = root.AddComponent<LevelUpWindow>();
    Engine::Transform& t = root.transform();
    auto& levelGroup = Rect("LevelGroup", t, {0.5f, 0.5f}, {0, 260}, {180, 180});
    // The badge and number have one canvas group and the slot list another, so each can be faded
    // as a whole and apart from the other.
    window.levelTextGroup = &levelGroup.gameObject().AddComponent<Engine::CanvasGroup>();
    Picture("Badge", levelGroup, {0.5f, 0.5f}, {0, 0}, {170, 170}, "circle", {0.95f, 0.72f, 0.2f, 1});
    window.levelText = &Label("LevelText", levelGroup, {0.5f, 0.5f}, {0, 0}, {170, 120}, "1", 84);
    window.levelText->SetColor({0.25f, 0.15f, 0.05f, 1});
    window.levelUpText = &Label("LevelUpText", t, {0.5f, 0.5f}, {0, 110}, {460, 60}, "LEVEL UP!", 46);
    window.levelUpText->SetFontStyle(Engine::FontStyle::Bold);
    // Over the whole window, so the slot list and the caption share their coordinates: the list
    // rises into the place the caption leaves.
    auto& slotsGroup = Fill("FeatureSlotsGroup", t);
    window.featureSlotsGroup = &slotsGroup.gameObject().AddComponent<Engine::CanvasGroup>();
    auto& slots = Rect("FeatureSlots", slotsGroup, {0.5f, 0.5f}, {0, 160}, {420, 440});
    // With the pivot on the top edge, y 160 is where the first slot begins and the list grows
    // downwards from there. The height of 440 holds four slots, 4 x 84 + 3 x 10 = 366; a fifth
    // would need 460.
    slots.SetPivot({0.5f, 1});
    auto& layout = slots.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    window.featureSlotsParent = &slots;
    window.tapToContinueText = &Label("TapToContinue", t, {0.5f, 0}, {0, 110}, {460, 40}, "Tap to continue", 26);
    window.tapToContinueText->SetColor(DimTextColor);
    // The slot template has to be registered by the time this lookup runs.
    window.featureSlot = Engine::Prefabs::Find(MenuPrefabs::FeatureSlotTemplate);
    return root;
}

// Makes a button hung from the panel's bottom edge. The name serves both as the object's name and
// as its buttonId. At x -105 and 105 two buttons 190 wide cover -200 to -10 and 10 to 200, leaving
// a gap of 20 inside the 460 wide panel.
Engine::GameObject& WindowButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                                 const std::string& text, Engine::Color color) {
    GameObject& go = MenuWidgets::Button(name, parent, {0.5f, 0}, position, {190, 70}, "rounded", color);
    go.AddComponent<BaseButton>().buttonId = name;
    Label("Label", go.transform(), {0.5f, 0.5f}, {0, 0}, {180, 60}, text, 26);
    return go;
}

GameObject& BuildContinueWindow(Engine::Transform* parent) {
    GameObject& root = WindowRoot(MenuPrefabs::ContinueWindowTemplate, parent);
    auto& window = root.AddComponent<ContinueGameWindow>();
    Engine::Image& panel = Picture("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {460, 300}, "rounded", PanelColor);
    Engine::Transform& p = panel.transform();
    Label("Title", p, {0.5f, 1}, {0, -45}, {420, 50}, "Run in progress", 34);
    Label("Body", p, {0.5f, 0.5f}, {0, 20}, {420, 70}, "Continue your saved run,\nor give it up and start anew?", 22);
    // The click callbacks hold this handle instead of a pointer: each one resolves it when the tap
    // comes and does nothing if the window is gone by then.
    const Engine::Handle<ContinueGameWindow> handle(&window);
    WindowButton("NewRunButton", p, {-105, 60}, "New run", {0.75f, 0.3f, 0.28f, 1})
        .GetComponent<Engine::Button>()
        ->onClick.AddListener(window, [handle] {
            if (ContinueGameWindow* w = handle.Get()) w->ResetSavedDataAndStartGame();
        });
    WindowButton("ContinueButton", p, {105, 60}, "Continue", {0.28f, 0.62f, 0.35f, 1})
        .GetComponent<Engine::Button>()
        ->onClick.AddListener(window, [handle] {
            if (ContinueGameWindow* w = handle.Get()) w->ContinueGame();
        });
    return root;
}

GameObject& BuildHistoryCharacterCard(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(MenuPrefabs::HistoryCharacterCardTemplate, parent);
    Engine::RectTransform::Of(go)->SetSizeDelta({60, 76});
    auto& element = go.AddComponent<Engine::LayoutElement>();
    element.SetPreferredWidth(60);
    element.SetPreferredHeight(76);
    auto& card = go.AddComponent<ExpeditionHistoryCharacterCard>();
    card.characterIcon = &Picture("Icon", go.transform(), {0.5f, 1}, {0, -26}, {52, 52}, "white");
    // The centres come out at -22, 0 and 22, so icons 21 wide stand 1 apart. The row reaches 2.5
    // past the 60 wide card on both sides, which the spacing of 6 between cards in the history row
    // absorbs.
    for (int i = 0; i < HistoryItemPlaces; ++i)
        card.itemSlots.emplace_back(
            &Picture("Item" + std::to_string(i), go.transform(), {0.5f, 0}, {-22.0f + 22.0f * i, 11}, {21, 21}, "white"));
    return go;
}

GameObject& BuildHistoryCard(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(MenuPrefabs::HistoryCardTemplate, parent);
    Engine::RectTransform::Of(go)->SetSizeDelta({480, 96});
    // The history list stacks these cards in a layout, so the size is given again as a preferred
    // size.
    auto& element = go.AddComponent<Engine::LayoutElement>();
    element.SetPreferredHeight(96);
    element.SetPreferredWidth(480);
    auto& card = go.AddComponent<ExpeditionHistoryCard>();
    Picture("Background", go.transform(), {0.5f, 0.5f}, {0, 0}, {480, 96}, "rounded", PanelColor);
    Picture("HeartIcon", go.transform(), {0, 0.5f}, {26, 18}, {28, 28}, "icon_heart");
    card.healthText = &Label("Health", go.transform(), {0, 0.5f}, {70, 18}, {50, 32}, "0", 24, Engine::TextAnchor::MiddleLeft);
    Picture("WinIcon", go.transform(), {0, 0.5f}, {26, -20}, {28, 28}, "icon_swords");
    card.cupText = &Label("Wins", go.transform(), {0, 0.5f}, {70, -20}, {50, 32}, "0", 24, Engine::TextAnchor::MiddleLeft);
    // Covers 110 to 470 of the card's 480, right of the two counters. Five hero cards fit, 5 x 60
    // + 4 x 6 = 324, while six would take 390.
    auto& heroes = Rect("Heroes", go.transform(), {0, 0.5f}, {290, 0}, {360, 80});
    auto& row = heroes.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(6);
    row.SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    card.charactersParent = &heroes;
    card.characterCardTemplate = Engine::Prefabs::Find(MenuPrefabs::HistoryCharacterCardTemplate);
    return go;
}

} // namespace

// Order matters where one template refers to another: the slot goes in before the level-up window
// and the hero card before the history card, so the names are known whenever the dependent builder
// runs. It has to be called before anything looks these templates up.
void MenuPrefabs::RegisterAll() {
    Engine::Prefabs::Register(ParticleTemplate, BuildParticle);
    Engine::Prefabs::Register(FeatureSlotTemplate, BuildFeatureSlot);
    Engine::Prefabs::Register(LevelUpWindowTemplate, BuildLevelUpWindow);
    Engine::Prefabs::Register(ContinueWindowTemplate, BuildContinueWindow);
    Engine::Prefabs::Register(HistoryCharacterCardTemplate, BuildHistoryCharacterCard);
    Engine::Prefabs::Register(HistoryCardTemplate, BuildHistoryCard);
}

} // namespace Quellor::Game
