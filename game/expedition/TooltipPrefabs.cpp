/*
 * Builds the templates of the battle scene's info views in code and registers them by name, then
 * assembles the tooltip controllers that use them. Each builder creates a small object tree with
 * PanelWidgets, adds the view's component to it and hands that component references to the
 * children it will fill. RegisterAll has to run before the controllers are built, because they
 * look their templates up by name while being set up. Some views also look up the stat row or a
 * slot, which is why those are registered ahead of them.
 */
#include "game/expedition/TooltipPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/battle/abilities/AbilitySystem.h"
#include "game/expedition/AbilitySlotController.h"
#include "game/expedition/AbilitySlotUI.h"
#include "game/expedition/AbilityTooltip.h"
#include "game/expedition/CharacterDetailTooltip.h"
#include "game/expedition/CharacterTooltip.h"
#include "game/expedition/CharacterTooltipController.h"
#include "game/expedition/ItemSlotUI.h"
#include "game/expedition/ItemSlotsController.h"
#include "game/expedition/ItemTooltip.h"
#include "game/expedition/PanelWidgets.h"
#include "game/expedition/StatUI.h"
#include "game/expedition/StatsUI.h"
#include "game/expedition/TooltipController.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;
using W = PanelWidgets;

constexpr int BodyFont = 15;
constexpr int TitleFont = 19;

// One line of a stat list: icon, name and value. The row is fixed at 24 high, and StatUI gets its
// references to the children at the end.
GameObject& BuildStatRow(Transform* parent) {
    Engine::RectTransform& root = W::Rect(TooltipPrefabs::StatRow, parent, {200, 24});
    W::Row(root.gameObject(), 6, 0);
    W::FixSize(root.gameObject(), 24);
    auto& row = root.gameObject().AddComponent<StatUI>();
    Engine::Image& back = W::Picture("IconBackground", root, "");
    W::FixSize(back.gameObject(), 22, 22);
    Engine::Image& icon = W::Picture("Icon", back.transform(), "");
    // Stretched anchors with a negative size delta make the icon 4 units smaller than its
    // background each way, 18 in a cell of 22.
    icon.rectTransform()->SetAnchors({0, 0}, {1, 1});
    icon.rectTransform()->SetSizeDelta({-4, -4});
    Engine::Text& title = W::Label("Title", root, BodyFont, W::DimTextColor, Engine::TextAnchor::MiddleLeft);
    W::Flexible(title.gameObject());
    // The value takes the width its text needs ("(base + 30) x 1.5" is long); the name the rest.
    Engine::Text& value = W::Label("Value", root, BodyFont, W::TextColor, Engine::TextAnchor::MiddleRight);
    // StatUI finds its parts only through these references, so a renamed child does no harm but a
    // part left out here stays unset.
    row.icon = &icon;
    row.iconBackground = &back;
    row.title = &title;
    row.value = &value;
    return root.gameObject();
}

// Serves both slot sizes; name and side come from the registration, everything else scales with
// them.
GameObject& BuildAbilitySlot(const char* name, Transform* parent, float side) {
    Engine::RectTransform& root = W::Rect(name, parent, {side, side});
    W::FixSize(root.gameObject(), side, side);
    // An invisible face takes the taps for the button.
    auto& face = root.gameObject().AddComponent<Engine::Image>();
    face.SetColor({0, 0, 0, 0});
    auto& slot = root.gameObject().AddComponent<AbilitySlotUI>();
    Engine::Image& background = W::Picture("Background", root, "", W::BlockColor);
    background.rectTransform()->SetAnchors({0, 0}, {1, 1});
    background.rectTransform()->SetSizeDelta({0, 0});
    Engine::Image& icon = W::Picture("Icon", root, "");
    icon.rectTransform()->SetAnchors({0, 0}, {1, 1});
    // The icon is a fifth smaller than the slot at either size: 35.2 in the slot of 44, 64 in the
    // slot of 80.
    icon.rectTransform()->SetSizeDelta({-side * 0.2f, -side * 0.2f});
    slot.abilityBackground = &background;
    slot.abilityIcon = &icon;
    // The click handler holds a handle instead of a reference, so a click that arrives after the
    // slot is gone does nothing.
    Engine::Handle<AbilitySlotUI> handle(&slot);
    root.gameObject().AddComponent<Engine::Button>().onClick.AddListener(slot, [handle] {
        if (handle) handle->OnButtonClick();
    });
    return root.gameObject();
}

GameObject& BuildItemSlot(Transform* parent) {
    Engine::RectTransform& root = W::Rect(TooltipPrefabs::ItemSlot, parent, {40, 40});
    W::FixSize(root.gameObject(), 40, 40);
    auto& slot = root.gameObject().AddComponent<ItemSlotUI>();
    // The icon sits on the root itself, so the same image shows the item and takes the taps for
    // the button.
    slot.itemIcon = &root.gameObject().AddComponent<Engine::Image>();
    // The slot only displays an item here; taps still reach OnButtonClick, but dragging is off.
    slot.canDrag = false;
    const Engine::Handle<ItemSlotUI> handle(&slot);
    root.gameObject().AddComponent<Engine::Button>().onClick.AddListener(slot, [handle] {
        if (ItemSlotUI* s = handle.Get()) s->OnButtonClick();
    });
    return root.gameObject();
}

// An icon in a frame beside a title; the icon's frame hides with the icon.
void Header(Transform& parent, Engine::Image*& icon, Engine::Text*& title) {
    Engine::RectTransform& row = W::Rect("Header", &parent, {200, 40});
    W::Row(row.gameObject(), 8, 0);
    Engine::Image& frame = W::Picture("IconFrame", row, "", W::BlockColor);
    W::FixSize(frame.gameObject(), 36, 36);
    // The icon is a child of the frame, so hiding the frame takes the icon with it. At 6 units
    // less than the frame it measures 30 by 30.
    icon = &W::Picture("Icon", frame.transform(), "");
    icon->rectTransform()->SetAnchors({0, 0}, {1, 1});
    icon->rectTransform()->SetSizeDelta({-6, -6});
    title = &W::Label("Title", row, TitleFont, W::TextColor, Engine::TextAnchor::MiddleLeft);
    // The title takes the width that the fixed frame of 36 leaves over.
    W::Flexible(title->gameObject());
}

// Gives the item, ability and hero views the same description text, so a change of style here
// reaches all three.
Engine::Text& Description(Transform& parent) {
    return W::Label("Description", parent, BodyFont, W::DimTextColor, Engine::TextAnchor::UpperLeft, true);
}

// One builder for three templates. The tooltip uses neither flag, since it is placed in a panel
// that already has a face; the passive panel sets only `panel`, which adds a face and a column
// value of 10; the active panel sets both flags and shows a real ability slot in place of the
// plain icon.
GameObject& BuildAbilityView(const char* name, Transform* parent, bool panel, bool withSlot) {
    Engine::RectTransform& root = W::Rect(name, parent, {300, 100});
    W::Column(root.gameObject(), 6, panel ? 10 : 0, false);
    if (panel) root.gameObject().AddComponent<Engine::Image>().SetColor(W::BlockColor);
    auto& view = root.gameObject().AddComponent<AbilityTooltip>();
    if (withSlot) {
        // The active ability's icon: the panel already explains it, so a tap opens nothing.
        Engine::RectTransform& row = W::Rect("Header", &root, {200, 48});
        W::Row(row.gameObject(), 8, 0);
        // The result of Find is used without a check, so the small slot must be registered before
        // this view is built. Its 44 units fit in the header row of 48.
        auto* slot =
            Engine::Prefabs::Find(AbilitySystem::DefaultAbilitySlotPrefab)->Instantiate(&row).GetComponent<AbilitySlotUI>();
        slot->canShowTooltip = false;
        Engine::Text& title = W::Label("Title", row, TitleFont, W::TextColor, Engine::TextAnchor::MiddleLeft);
        W::Flexible(title.gameObject());
        // Only the title is wired in this branch. The slot draws the icon itself, so iconImage is
        // not assigned and code that uses it must allow for that.
        view.title = &title;
    } else {
        // Header hands its results back through references to raw pointers, so locals receive them
        // before they go into the view's fields.
        Engine::Image* icon = nullptr;
        Engine::Text* title = nullptr;
        Header(root, icon, title);
        view.iconImage = icon;
        view.title = title;
    }
    view.description = &Description(root);
    // The view is given the row as a template, not a finished row, so it can make as many as the
    // ability needs.
    view.statUI = Engine::Prefabs::Find(TooltipPrefabs::StatRow);
    return root.gameObject();
}

// Laid out like the ability tooltip without a slot: header, description, and a row template for
// the stats. It has no face of its own, as the tooltip panel supplies one.
GameObject& BuildItemView(Transform* parent) {
    Engine::RectTransform& root = W::Rect(TooltipPrefabs::ItemTooltipView, parent, {300, 100});
    W::Column(root.gameObject(), 6, 0, false);
    auto& view = root.gameObject().AddComponent<ItemTooltip>();
    Engine::Image* icon = nullptr;
    Engine::Text* title = nullptr;
    Header(root, icon, title);
    view.iconImage = icon;
    view.title = title;
    view.description = &Description(root);
    view.statUI = Engine::Prefabs::Find(TooltipPrefabs::StatRow);
    return root.gameObject();
}

// The plainest view, with just a name and a description; there is no icon and no stat template.
// Its `parent` is the view's own root.
GameObject& BuildCharacterDetailView(Transform* parent) {
    Engine::RectTransform& root = W::Rect(TooltipPrefabs::CharacterDetailTooltipView, parent, {300, 100});
    W::Column(root.gameObject(), 6, 0, false);
    auto& view = root.gameObject().AddComponent<CharacterDetailTooltip>();
    view.parent = &root;
    view.characterName = &W::Label("Name", root, TitleFont, W::TextColor, Engine::TextAnchor::MiddleLeft);
    view.characterDescription = &Description(root);
    return root.gameObject();
}

AbilitySlotController& AbilityRow(const char* name, Transform& parent) {
    // The height of 44 matches the small ability slot, so a change to that slot's size has to be
    // made here too.
    Engine::RectTransform& row = W::Rect(name, &parent, {100, 44});
    W::Row(row.gameObject(), 6, 0);
    auto& controller = row.gameObject().AddComponent<AbilitySlotController>();
    // The row is both the controller's object and the parent for its slots, so the slots are laid
    // out by the row's own layout.
    controller.abilitiesParent = &row;
    return controller;
}

// The column stacks its children in the order they are created: name, health and shield, mana,
// stats, items, abilities. Moving a block in this function therefore moves it on the screen.
GameObject& BuildCharacterView(Transform* parent) {
    Engine::RectTransform& root =
        W::Rect(TooltipPrefabs::CharacterTooltipView, parent, {TooltipPrefabs::CharacterTooltipWidth, 100});
    W::Column(root.gameObject(), 6, 0, false);
    auto& view = root.gameObject().AddComponent<CharacterTooltip>();
    view.parent = &root;
    view.characterName = &W::Label("Name", root, TitleFont, W::TextColor, Engine::TextAnchor::MiddleLeft);
    // The bar helper creates both bars and returns them through these two pointers.
    ValueSlider* health = nullptr;
    ValueSlider* shield = nullptr;
    W::HealthAndShieldBars(root, 20, health, shield);
    view.healthSlider = health;
    view.shieldSlider = shield;
    view.manaSlider = &W::Bar("ManaBar", root, W::ManaColor, 18, true);

    // The stats get a column of their own with tighter spacing than the view's. StatsUI sits on
    // that list and also uses it as the parent for its rows.
    Engine::RectTransform& statsList = W::Rect("Stats", &root, {100, 100});
    W::Column(statsList.gameObject(), 2, 0, false);
    auto& stats = statsList.gameObject().AddComponent<StatsUI>();
    stats.statsParent = &statsList;
    stats.statTemplate = Engine::Prefabs::Find(TooltipPrefabs::StatRow);
    view.statsUI = &stats;

    Engine::RectTransform& items = W::Rect("Items", &root, {100, 40});
    W::Row(items.gameObject(), 6, 0);
    auto& itemRow = items.gameObject().AddComponent<ItemSlotsController>();
    itemRow.itemsParent = &items;
    itemRow.itemSlotUI = Engine::Prefabs::Find(TooltipPrefabs::ItemSlot);
    // Dragging is turned off on the controller as well as in the slot template.
    itemRow.canDrag = false;
    view.itemSlotsController = &itemRow;

    // An outer row puts the active abilities to the left of the passive ones. Each group has a
    // controller of its own, so one can be filled or emptied without touching the other.
    Engine::RectTransform& abilities = W::Rect("Abilities", &root, {100, 44});
    W::Row(abilities.gameObject(), 10, 0);
    view.activeAbilitySlotsController = &AbilityRow("ActiveAbilities", abilities);
    view.passiveAbilitySlotsController = &AbilityRow("PassiveAbilities", abilities);
    return root.gameObject();
}

// The shared shell of both tooltip panels: a coloured face and a column that lays out the view
// placed inside.
Engine::RectTransform& Panel(const char* name, Transform& parent, float width) {
    Engine::RectTransform& panel = W::Rect(name, &parent, {width, 100});
    // The panel's face takes the taps that land on it, so they do not count as taps outside.
    panel.gameObject().AddComponent<Engine::Image>().SetColor(W::PanelColor);
    W::Column(panel.gameObject(), 6, 12, true);
    return panel;
}

} // namespace

// Must run before BuildControllers, BuildTooltips or BuildCharacterTooltips. The stat row and the
// slots come first because the views below look them up.
void TooltipPrefabs::RegisterAll() {
    Engine::Prefabs::Register(StatRow, BuildStatRow);
    Engine::Prefabs::Register(ItemSlot, BuildItemSlot);
    // Both ability slots share one builder that also needs a name and a side, so a lambda supplies
    // them; a registered builder receives only the parent.
    Engine::Prefabs::Register(AbilitySystem::DefaultAbilitySlotPrefab, [](Transform* parent) -> GameObject& {
        return BuildAbilitySlot(AbilitySystem::DefaultAbilitySlotPrefab, parent, 44);
    });
    Engine::Prefabs::Register(AbilitySystem::DefaultAbilitySlotBigPrefab, [](Transform* parent) -> GameObject& {
        return BuildAbilitySlot(AbilitySystem::DefaultAbilitySlotBigPrefab, parent, 80);
    });
    Engine::Prefabs::Register(ItemTooltipView, BuildItemView);
    Engine::Prefabs::Register(AbilityTooltipView, [](Transform* parent) -> GameObject& {
        return BuildAbilityView(AbilityTooltipView, parent, false, false);
    });
    Engine::Prefabs::Register(ActiveAbilityPanel, [](Transform* parent) -> GameObject& {
        return BuildAbilityView(ActiveAbilityPanel, parent, true, true);
    });
    Engine::Prefabs::Register(PassiveAbilityPanel, [](Transform* parent) -> GameObject& {
        return BuildAbilityView(PassiveAbilityPanel, parent, true, false);
    });
    Engine::Prefabs::Register(CharacterDetailTooltipView, BuildCharacterDetailView);
    Engine::Prefabs::Register(CharacterTooltipView, BuildCharacterView);
}

void TooltipPrefabs::BuildControllers(Transform& canvas) {
    // The item and ability tooltip draws over the character's, whose ability icons open it.
    BuildCharacterTooltips(canvas);
    BuildTooltips(canvas);
}

void TooltipPrefabs::BuildCharacterTooltips(Transform& canvas) {
    auto* canvasComponent = canvas.gameObject().GetComponent<Engine::Canvas>();
    Engine::RectTransform& characterLayer = W::Fill("CharacterTooltips", canvas);
    Engine::RectTransform& anchor = W::Rect("CharacterAnchor", &characterLayer, {10, 10});
    // The extra 24 is twice the 12 given to the panel's column: a view of 226 gets a panel of 250.
    Engine::RectTransform& characterPanel = Panel("CharacterTooltipPanel", characterLayer, CharacterTooltipWidth + 24);
    auto& characterTooltips = characterLayer.gameObject().AddComponent<CharacterTooltipController>();
    characterTooltips.tooltipPanel = &characterPanel;
    characterTooltips.canvas = canvasComponent;
    characterTooltips.characterUITransform = &anchor;
    // The panel is its own content container, so nothing permanent should be placed in it.
    characterTooltips.contentContainer = &characterPanel;
    characterTooltips.characterTooltipPrefab = Engine::Prefabs::Find(CharacterTooltipView);
    characterTooltips.HideTooltip();
}

void TooltipPrefabs::BuildTooltips(Transform& canvas) {
    // On a transform without a Canvas this is null; CreateTooltip then works without a camera and
    // with a scale of 1.
    auto* canvasComponent = canvas.gameObject().GetComponent<Engine::Canvas>();
    Engine::RectTransform& layer = W::Fill("Tooltips", canvas);
    // The width of 300 is only a start value, since CreateTooltip sets a new one for every target.
    Engine::RectTransform& panel = Panel("TooltipPanel", layer, 300);
    auto& tooltips = layer.gameObject().AddComponent<TooltipController>();
    tooltips.tooltipPanel = &panel;
    tooltips.canvas = canvasComponent;
    // HideTooltip destroys all children of this container, and here that is the panel itself. A
    // fixed child such as a close button would be gone after the first hide.
    tooltips.contentContainer = &panel;
    tooltips.itemTooltipTemplate = Engine::Prefabs::Find(ItemTooltipView);
    tooltips.abilityTooltipTemplate = Engine::Prefabs::Find(AbilityTooltipView);
    tooltips.characterDetailTooltipTemplate = Engine::Prefabs::Find(CharacterDetailTooltipView);
    // Called once the fields are set, because the call in Awake cannot hide a panel whose handle
    // is still empty.
    tooltips.HideTooltip();
}

} // namespace Quellor::Game
