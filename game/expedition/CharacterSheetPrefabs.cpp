/*
 * Builds the sheet's object tree and wires each view into the CharacterSheetUI on its root, which
 * later fills them through those handles. The root spans its parent, while a frame inside it
 * stacks all the content in a column. The stat row, item slot and ability panel templates are
 * looked up by name during the build, so they have to be registered by then. Ability panels are
 * not built here: the sheet spawns them into the frame when it shows a character.
 */
#include "game/expedition/CharacterSheetPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/expedition/ItemSlotsController.h"
#include "game/expedition/PanelWidgets.h"
#include "game/expedition/StatsUI.h"
#include "game/expedition/TooltipPrefabs.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;
using W = PanelWidgets;

const Engine::Color SellColor{0.85f, 0.62f, 0.18f, 1.0f};
const Engine::Color GoldTextColor{1.0f, 0.86f, 0.35f, 1.0f};

GameObject& BuildSheet(Transform* parent) {
    Engine::RectTransform& root = W::Rect(CharacterSheetPrefabs::WindowTemplate, parent);
    root.SetAnchors({0, 0}, {1, 1});
    root.SetSizeDelta({0, 0});
    root.gameObject().AddComponent<Engine::CanvasGroup>();
    auto& sheet = root.gameObject().AddComponent<CharacterSheetUI>();

    // Across the top, as tall as what it holds; the window's show gives it its side insets.
    Engine::RectTransform& frame = W::Rect("Frame", &root);
    // Both anchors sit on the parent's top edge and the pivot is the frame's top centre, so a
    // change of height grows the frame downwards from 16 units below that edge.
    frame.SetAnchors({0, 1}, {1, 1});
    frame.SetPivot({0.5f, 1});
    frame.SetAnchoredPosition({0, -16});
    frame.SetSizeDelta({0, 400});
    frame.gameObject().AddComponent<Engine::Image>().SetColor(W::PanelColor);
    W::Column(frame.gameObject(), 8, 12, true);
    sheet.parentRect = &frame;
    // This group sits on the frame and not on the root: hiding the panel deactivates the group's
    // object, and the sheet component on the root has to stay active to keep its fight
    // subscriptions working.
    sheet.panelCanvasGroup = &frame.gameObject().AddComponent<Engine::CanvasGroup>();
    // The frame doubles as the parent of the spawned ability panels, which become siblings of the
    // header, bars and rows below.
    sheet.verticalLayout = &frame;

    Engine::RectTransform& header = W::Rect("Header", &frame, {100, 64});
    W::Row(header.gameObject(), 10, 0);
    sheet.characterImage = &W::Picture("Portrait", header, "");
    W::FixSize(sheet.characterImage->gameObject(), 64, 64);
    sheet.characterName = &W::Label("Name", header, 24, W::TextColor, Engine::TextAnchor::MiddleLeft);
    sheet.characterName->SetFontStyle(Engine::FontStyle::Bold);
    W::Flexible(sheet.characterName->gameObject());
    sheet.description = &W::Label("Description", frame, 15, W::DimTextColor, Engine::TextAnchor::UpperLeft, true);

    ValueSlider* health = nullptr;
    ValueSlider* shield = nullptr;
    W::HealthAndShieldBars(frame, 22, health, shield);
    sheet.healthSlider = health;
    sheet.shieldSlider = shield;
    sheet.manaSlider = &W::Bar("ManaBar", frame, W::ManaColor, 20, true);

    Engine::RectTransform& statsList = W::Rect("Stats", &frame, {100, 100});
    W::Column(statsList.gameObject(), 2, 0, false);
    auto& stats = statsList.gameObject().AddComponent<StatsUI>();
    stats.statsParent = &statsList;
    stats.statTemplate = Engine::Prefabs::Find(TooltipPrefabs::StatRow);
    sheet.statsUI = &stats;

    Engine::RectTransform& items = W::Rect("Items", &frame, {100, 40});
    W::Row(items.gameObject(), 8, 0);
    auto& itemRow = items.gameObject().AddComponent<ItemSlotsController>();
    itemRow.itemsParent = &items;
    itemRow.itemSlotUI = Engine::Prefabs::Find(TooltipPrefabs::ItemSlot);
    // The sheet only displays the equipped items; they can't be dragged out of this row.
    itemRow.canDrag = false;
    sheet.itemSlotsController = &itemRow;

    sheet.activeAbilityPrefab = Engine::Prefabs::Find(TooltipPrefabs::ActiveAbilityPanel);
    sheet.passiveAbilityPrefab = Engine::Prefabs::Find(TooltipPrefabs::PassiveAbilityPanel);

    // The sell block: "Sell" and the price in gold on one button.
    Engine::RectTransform& block = W::Rect("SellBlock", &frame, {100, 52});
    // The button has to stay a direct child of this block, because FinishLayout finds the block as
    // the button's parent and moves it to the end of the frame.
    W::Row(block.gameObject(), 0, 0).SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    Engine::RectTransform& button = W::Rect("SellButton", &block, {200, 48});
    W::FixSize(button.gameObject(), 48, 200);
    button.gameObject().AddComponent<Engine::Image>().SetColor(SellColor);
    W::Row(button.gameObject(), 8, 8).SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    auto& sellLabel = W::Label("Label", button, 20, W::TextColor, Engine::TextAnchor::MiddleCenter);
    sellLabel.SetText("Sell");
    sellLabel.SetFontStyle(Engine::FontStyle::Bold);
    Engine::Image& coin = W::Picture("Coin", button, "coin");
    W::FixSize(coin.gameObject(), 24, 24);
    sheet.sellPrice = &W::Label("Price", button, 20, GoldTextColor, Engine::TextAnchor::MiddleLeft);
    sheet.sellPrice->SetFontStyle(Engine::FontStyle::Bold);
    auto& sell = button.gameObject().AddComponent<Engine::Button>();
    // The click listener captures a handle instead of a reference, so a click that arrives after
    // the sheet is gone does nothing.
    Engine::Handle<CharacterSheetUI> handle(&sheet);
    sell.onClick.AddListener(sheet, [handle] {
        if (handle) handle->OnSellButtonClick();
    });
    sheet.sellButton = &sell;
    return root.gameObject();
}

} // namespace

void CharacterSheetPrefabs::Register() { Engine::Prefabs::Register(WindowTemplate, BuildSheet); }

} // namespace Quellor::Game
