/*
 * Builds the potion screen and the templates it copies from, entirely in code. The helpers at the
 * top make the common slot body, name, count and row; the Build functions combine them into
 * templates, which RegisterAll stores under their names. BuildScreen then looks those templates up
 * and wires them, along with the live objects it creates, into the controllers. RegisterAll
 * therefore has to run before BuildScreen. Controllers receive their parts through public fields,
 * so a part renamed or moved here must still be assigned to its field.
 */
#include "game/mainmenu/PotionPrefabs.h"

#include "game/mainmenu/PotionMenuTutorial.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/mainmenu/BrewedPotionController.h"
#include "game/mainmenu/CauldronController.h"
#include "game/mainmenu/IngredientSlotUI.h"
#include "game/mainmenu/MenuWidgets.h"
#include "game/mainmenu/PotionDetailWindow.h"
#include "game/mainmenu/PotionScreenController.h"
#include "game/mainmenu/PotionSlotUI.h"

namespace Quellor::Game {

namespace {

using namespace MenuWidgets;
using Engine::GameObject;

const Engine::Color PanelColor{0.16f, 0.19f, 0.28f, 1};
const Engine::Color SlotColor{0.2f, 0.24f, 0.35f, 1};
const Engine::Color CountColor{1.0f, 0.85f, 0.35f, 1};

// Makes the clickable body shared by ingredient and potion slots. The size is given twice, as the
// rect's own size and as the preferred size for a layout group, so a slot measures the same inside
// a row and standing alone.
GameObject& SlotRoot(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform::Of(go)->SetSizeDelta(size);
    auto& element = go.AddComponent<Engine::LayoutElement>();
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
    auto& image = go.AddComponent<Engine::Image>();
    image.SetSprite("rounded");
    image.SetColor(SlotColor);
    // The button's graphic is the slot's own background, so the callers need to add only their
    // contents.
    go.AddComponent<Engine::Button>().targetGraphic = &image;
    return go;
}

// Long names wrap first and may shrink from 17 down to 12 to stay inside the box.
Engine::Text& SmallName(Engine::Transform& parent, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::Text& name = Label("Name", parent, {0.5f, 0}, position, size, "", 17);
    name.SetEnableAutoSizing(true);
    name.SetFontSizeMin(12);
    name.SetFontSizeMax(17);
    name.SetWordWrap(true);
    return name;
}

// Counts stay on one line: a hundred herbs must not wrap.
Engine::Text& CountLabel(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::Text& count = Label("Count", parent, anchor, position, size, "0", 20, Engine::TextAnchor::MiddleRight);
    count.SetWordWrap(false);
    count.SetColor(CountColor);
    return count;
}

// Builds the full-size ingredient slot for both the selectable list and the recipe card; only the
// name and the slot type differ. The name serves as object name and as buttonId, so changing a
// template's name changes its button id too.
IngredientSlotUI& IngredientSlot(const char* name, Engine::Transform* parent, IngredientSlotUI::IngredientSlotType type) {
    GameObject& go = SlotRoot(name, parent, {96, 116});
    auto& slot = go.AddComponent<IngredientSlotUI>();
    slot.slotType = type;
    slot.buttonId = name;
    slot.iconImage = &Picture("Icon", go.transform(), {0.5f, 1}, {0, -34}, {56, 56}, "white");
    // The icon ignores touches, leaving them to the background behind it, which is the button's
    // graphic.
    slot.iconImage->raycastTarget = false;
    slot.nameText = &SmallName(go.transform(), {0, 24}, {90, 40});
    // Anchored to the top right corner, unlike the name, which hangs from the bottom edge, so the
    // two stay apart in the 116-high slot.
    slot.countText = &CountLabel(go.transform(), {1, 1}, {-28, -14}, {50, 26});
    return slot;
}

GameObject& BuildIngredientSlot(Engine::Transform* parent) {
    return IngredientSlot(PotionPrefabs::IngredientSlotTemplate, parent, IngredientSlotUI::IngredientSlotType::Select)
        .gameObject();
}

// Type None sets the recipe card's slots apart from the Select slots of the ingredient list,
// though both look the same.
GameObject& BuildRecipeIngredientSlot(Engine::Transform* parent) {
    return IngredientSlot(PotionPrefabs::RecipeIngredientSlotTemplate, parent, IngredientSlotUI::IngredientSlotType::None)
        .gameObject();
}

// A line of the cauldron's selection: icon and amount, tapped to take one out.
GameObject& BuildSmallIngredientSlot(Engine::Transform* parent) {
    GameObject& go = SlotRoot(PotionPrefabs::SmallIngredientSlotTemplate, parent, {66, 66});
    auto& slot = go.AddComponent<IngredientSlotUI>();
    slot.slotType = IngredientSlotUI::IngredientSlotType::Remove;
    slot.buttonId = PotionPrefabs::SmallIngredientSlotTemplate;
    slot.iconImage = &Picture("Icon", go.transform(), {0.5f, 0.5f}, {-6, 4}, {44, 44}, "white");
    slot.iconImage->raycastTarget = false;
    // This small slot has no name label, so its nameText handle stays empty and code that uses it
    // must check the handle.
    slot.countText = &CountLabel(go.transform(), {1, 0}, {-22, 14}, {40, 24});
    return go;
}

// Repeats the ingredient slot's measures, so both kinds of slot fit rows of the same height, but
// carries PotionSlotUI instead.
GameObject& BuildPotionSlot(Engine::Transform* parent) {
    GameObject& go = SlotRoot(PotionPrefabs::PotionSlotTemplate, parent, {96, 116});
    auto& slot = go.AddComponent<PotionSlotUI>();
    slot.buttonId = PotionPrefabs::PotionSlotTemplate;
    slot.iconImage = &Picture("Icon", go.transform(), {0.5f, 1}, {0, -34}, {56, 56}, "white");
    slot.iconImage->raycastTarget = false;
    slot.nameText = &SmallName(go.transform(), {0, 24}, {90, 40});
    slot.countText = &CountLabel(go.transform(), {1, 1}, {-28, -14}, {50, 26});
    return go;
}

GameObject& BuildFlyingIngredient(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(PotionPrefabs::FlyingIngredientTemplate, parent);
    Engine::RectTransform::Of(go)->SetSizeDelta({44, 44});
    // No sprite is chosen here, so whoever copies the template has to set one. Touches pass
    // through it, so an ingredient in flight does not block the buttons below.
    go.AddComponent<Engine::Image>().raycastTarget = false;
    return go;
}

GameObject& BuildDetailWindow(Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>(PotionPrefabs::PotionDetailWindowTemplate, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(root);
    // Anchors at opposite corners with a size delta of zero make the root cover its whole parent,
    // whatever the parent's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    root.AddComponent<Engine::CanvasGroup>();
    // The root's own image is the dark backdrop, 85 percent opaque; the card is a child panel on
    // top of it.
    root.AddComponent<Engine::Image>().SetColor({0.02f, 0.03f, 0.06f, 0.85f});
    auto& window = root.AddComponent<PotionDetailWindow>();
    Engine::Image& panel = Picture("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {460, 530}, "rounded", PanelColor);
    Engine::Transform& p = panel.transform();
    window.potionIcon = &Picture("Icon", p, {0.5f, 1}, {0, -70}, {96, 96}, "white");
    window.potionTitle = &Label("Title", p, {0.5f, 1}, {0, -150}, {420, 44}, "", 32);
    window.potionDescription = &Label("Description", p, {0.5f, 1}, {0, -215}, {420, 70}, "", 22);
    window.potionDescription->SetColor(DimTextColor);
    window.potionDescription->SetWordWrap(true);
    // Four recipe slots fit: 4 x 96 plus 3 gaps of 10 is 414 of the 420 units. A fifth would need
    // 520.
    auto& ingredients = Rect("Ingredients", p, {0.5f, 0}, {0, 190}, {420, 116});
    auto& row = ingredients.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    window.ingredientsParent = &ingredients;
    // Looked up when the window is built, so the recipe slot template has to be registered by
    // then.
    window.ingredientsSlotTemplate = Engine::Prefabs::Find(PotionPrefabs::RecipeIngredientSlotTemplate);
    GameObject& close = MenuWidgets::Button("CloseButton", p, {0.5f, 0}, {0, 55}, {190, 66}, "rounded", {0.3f, 0.45f, 0.75f, 1});
    close.AddComponent<BaseButton>().buttonId = "potion_detail_close_button";
    Label("Label", close.transform(), {0.5f, 0.5f}, {0, 0}, {170, 56}, "Close", 26);
    // The listener holds a handle, not the window itself, so a click after the window is gone does
    // nothing.
    const Engine::Handle<PotionDetailWindow> handle(&window);
    close.GetComponent<Engine::Button>()->onClick.AddListener(window, [handle] {
        if (PotionDetailWindow* w = handle.Get()) w->Close();
    });
    return root;
}

// Makes a centred row hung from the parent's top edge, with y counted downwards as a negative
// number. Forced expansion is off, so a few slots stay together in the middle instead of being
// spread over the width.
Engine::RectTransform& SlotRow(const std::string& name, Engine::Transform& parent, float y, Engine::Vector2 size, float spacing) {
    auto& rect = Rect(name, parent, {0.5f, 1}, {0, y}, size);
    auto& row = rect.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    return rect;
}

} // namespace

// The recipe slot is registered ahead of the detail window, whose builder looks it up; keep that
// order.
void PotionPrefabs::RegisterAll() {
    Engine::Prefabs::Register(IngredientSlotTemplate, BuildIngredientSlot);
    Engine::Prefabs::Register(SmallIngredientSlotTemplate, BuildSmallIngredientSlot);
    Engine::Prefabs::Register(RecipeIngredientSlotTemplate, BuildRecipeIngredientSlot);
    Engine::Prefabs::Register(PotionSlotTemplate, BuildPotionSlot);
    Engine::Prefabs::Register(FlyingIngredientTemplate, BuildFlyingIngredient);
    Engine::Prefabs::Register(PotionDetailWindowTemplate, BuildDetailWindow);
}

// Assembles the screen under the parent and returns its controller, with the root still inactive;
// waking it is left to other code. Parts that must start hidden are switched off one by one, so
// that they stay hidden when the root is woken.
PotionScreenController& PotionPrefabs::BuildScreen(Engine::Transform& parent) {
    auto& rect = Fill("PotionsScreen", parent);
    auto& group = rect.gameObject().AddComponent<Engine::CanvasGroup>();
    // Starts fully transparent and closed to input, so waking the object alone does not show the
    // screen or let it take touches.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    // Inactive while built: the screen takes its instance and first state when it is woken.
    rect.gameObject().SetActive(false);
    auto& screen = rect.gameObject().AddComponent<PotionScreenController>();
    screen.canvasGroup = &group;
    screen.fadeDuration = 0.3f;
    Engine::Transform& t = rect;
    // The first visit's lesson: the first recipe is two red herbs.
    auto& lesson = GameObject::Create("PotionMenuTutorial", &t).AddComponent<PotionMenuTutorial>();
    lesson.tutorialIngredientId = "red_herb";
    // The lesson is a child of the inactive screen, so its OnEnable cannot run before the id and
    // this handle are set.
    lesson.screen = &screen;

    Label("PotionsTitle", t, {0.5f, 1}, {0, -22}, {480, 32}, "Your potions", 24).SetColor(DimTextColor);
    // Five potion slots fit: 5 x 96 plus 4 gaps of 8 is 512 of the 520 units.
    screen.potionSlotParent = &SlotRow("PotionSlots", t, -100, {520, 116}, 8);
    screen.potionSlotTemplate = Engine::Prefabs::Find(PotionSlotTemplate);

    // The cauldron group: shown only while the screen is open.
    auto& world = Rect("CauldronGroup", t, {0.5f, 1}, {0, -330}, {540, 300});
    screen.potionGameGroup = &world;
    // The body stands at x 20 in the group. The fire, text, glow and rising potion are its
    // siblings with the same x, so moving the cauldron means moving those as well.
    auto& body = Rect("Cauldron", world, {0.5f, 0.5f}, {20, -10}, {190, 190});
    Engine::Image& bodyImage = body.gameObject().AddComponent<Engine::Image>();
    bodyImage.SetSprite("cauldron");
    auto& tapButton = body.gameObject().AddComponent<Engine::Button>();
    // The button sits on the body alone, so the rest of the group does not count as a tap on the
    // cauldron.
    tapButton.targetGraphic = &bodyImage;
    auto& cauldron = world.gameObject().AddComponent<CauldronController>();
    cauldron.cauldronTransform = &body;
    // A child of the body, hung 30 below its top edge, so this target follows when the body moves
    // or scales.
    cauldron.cauldronMouth = &Rect("Mouth", body, {0.5f, 1}, {0, -30}, {10, 10});
    cauldron.ingredientFlyingParticleTemplate = Engine::Prefabs::Find(FlyingIngredientTemplate);
    Engine::Image& fire = Picture("Fire", world, {0.5f, 0.5f}, {20, -118}, {90, 50}, "cauldron_fire");
    fire.raycastTarget = false;
    fire.gameObject().SetActive(false);
    cauldron.fire = &fire.gameObject();
    cauldron.cauldronText = &Label("CauldronText", world, {0.5f, 0.5f}, {20, 122}, {300, 40}, "", 28);
    cauldron.cauldronText->SetColor({1.0f, 0.85f, 0.35f, 1});
    cauldron.cauldronText->gameObject().SetActive(false);
    cauldron.tapTutorialHand = &Picture("TapHand", world, {0.5f, 0.5f}, {150, -40}, {56, 56}, "hand");
    // The hand may lie over things the player should tap, so it lets touches through.
    cauldron.tapTutorialHand->raycastTarget = false;
    cauldron.tapTutorialHand->gameObject().SetActive(false);
    // The tap is passed on through a handle, so it is ignored if the controller no longer exists.
    const Engine::Handle<CauldronController> cauldronHandle(&cauldron);
    tapButton.onClick.AddListener(cauldron, [cauldronHandle] {
        if (CauldronController* c = cauldronHandle.Get()) c->OnTap();
    });
    auto& reveal = world.gameObject().AddComponent<BrewedPotionController>();
    // Created before the rising potion and at the same point, so the 130-wide glow is drawn behind
    // the 90-wide icon.
    Engine::Image& glow = Picture("BrewedGlow", world, {0.5f, 0.5f}, {20, 40}, {130, 130}, "potion_glow");
    glow.raycastTarget = false;
    auto& rising = Rect("BrewedPotion", world, {0.5f, 0.5f}, {20, 40}, {90, 90});
    // The icon is a child of the rising rect: the controller gets the parent to move and the child
    // to change its sprite.
    Engine::Image& risingIcon = Picture("Icon", rising, {0.5f, 0.5f}, {0, 0}, {90, 90}, "white");
    risingIcon.raycastTarget = false;
    reveal.brewedPotionBackground = &glow;
    reveal.brewedPotionTransform = &rising;
    reveal.brewedPotionIcon = &risingIcon;
    glow.gameObject().SetActive(false);
    rising.gameObject().SetActive(false);

    // The potion being brewed, or the one the selection makes, with the countdown under it.
    GameObject& current = BuildPotionSlot(&world);
    // This slot is built directly, not copied from the registered template, so it would otherwise
    // keep the template's name.
    current.name = "CurrentPotionSlot";
    auto* currentRect = Engine::RectTransform::Of(current);
    // SlotRoot leaves the anchors alone, as rows place their slots themselves; this one stands
    // outside a row and needs its own anchors and position.
    currentRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    currentRect->SetAnchoredPosition({-185, 10});
    screen.currentPotionSlot = current.GetComponent<PotionSlotUI>();
    // Shares the x of -185 with the slot above it, so the two must be moved together. It belongs
    // to the group, not the slot, and so is not hidden when the slot is.
    screen.brewTimeText = &Label("BrewTime", world, {0.5f, 0.5f}, {-185, -72}, {120, 40}, "00:00", 30);
    screen.brewTimeText->SetFontStyle(Engine::FontStyle::Bold);
    current.SetActive(false);

    // Seven small slots fit: 7 x 66 plus 6 gaps of 8 is 510 of the 520 units.
    screen.selectedIngredientSlotParent = &SlotRow("SelectedIngredients", t, -512, {520, 70}, 8);
    screen.smallIngredientSlotTemplate = Engine::Prefabs::Find(SmallIngredientSlotTemplate);
    Label("IngredientsTitle", t, {0.5f, 1}, {0, -566}, {480, 32}, "Ingredients", 24).SetColor(DimTextColor);
    // Same width and gap as the potion row, so five ingredient slots fill it.
    screen.ingredientSlotParent = &SlotRow("IngredientSlots", t, -645, {520, 116}, 8);
    screen.ingredientSlotTemplate = Engine::Prefabs::Find(IngredientSlotTemplate);
    return screen;
}

} // namespace Quellor::Game
