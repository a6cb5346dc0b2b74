/*
 * Builds the shop's objects and wires them together; the shop's rules live in the components it
 * adds. Build first registers the templates, since the backdrop, the inventory and the panel look
 * them up by name while they are being made. The backdrop comes next and the panel last. Both
 * start hidden, but their controlling components sit on parents that stay active, so these can
 * show them later. Button clicks reach the shop through handles.
 */
#include "game/scenes/ShopPhaseBuilder.h"

#include <string>
#include <type_traits>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/ItemData.h"
#include "game/content/ItemDatas.h"
#include "game/expedition/CharacterShopItemUI.h"
#include "game/expedition/CombatButton.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ItemInventory.h"
#include "game/expedition/ItemShopGameEffectUI.h"
#include "game/expedition/ItemShopItemUI.h"
#include "game/expedition/ItemSlotUI.h"
#include "game/expedition/ShopUI.h"
#include "game/menu/UiKit.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Engine::Color Light = UiKit::LightText;
constexpr Engine::Color Gold = UiKit::GoldText;
const Engine::Color PanelColor{0.13f, 0.15f, 0.22f, 0.96f};
const Engine::Color CardColor{0.24f, 0.28f, 0.38f, 1.0f};
const Engine::Color SlotColor{0.2f, 0.23f, 0.32f, 0.92f};

// The shop's labels: bold, shrinking down to 12 points to fit.
UiKit::TextStyle Style(int fontSize, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                       Engine::Color color = Light) {
    return {fontSize, alignment, color, true, 12};
}

// The shop's buttons carry a 24-point label, 16 by 8 points inside them.
constexpr Vector2 ButtonLabelInset{16, 8};

// A card: the offer's picture, its name and its price with a coin.
template <class Card>
GameObject& BuildCard(const char* name, Engine::Transform* parent) {
    // One body serves both kinds of card, so Card must have the sound, icon, title and price
    // fields set below. Picture, title and price start empty, for the card to fill with its offer.
    auto& root = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform::Of(root)->SetSizeDelta({156, 176});
    root.AddComponent<Engine::Image>().SetSprite("rounded");
    root.GetComponent<Engine::Image>()->SetColor(CardColor);
    root.AddComponent<Engine::Button>();
    auto& card = root.AddComponent<Card>();
    card.clickSound = UiKit::Sound("click");
    card.purchaseSound = UiKit::Sound("purchase");
    card.purchaseFailedSound = UiKit::Sound("purchase-failed");
    Engine::Transform* t = &root.transform();
    // Measured from the top of the 176-high card, the circle covers 8 to 100 and the title 104 to
    // 132. The coin and price are placed from the bottom edge instead.
    UiKit::Image("IconBack", t, {0.5f, 1}, {0, -54}, {92, 92}, "circle", {0.16f, 0.19f, 0.27f, 1}, true);
    card.icon = &UiKit::Image("Icon", t, {0.5f, 1}, {0, -54}, {84, 84}, "");
    card.title = &UiKit::Label("Title", t, {0.5f, 1}, {0, -118}, {146, 28}, "", Style(19, Engine::TextAnchor::MiddleCenter));
    UiKit::Image("Coin", t, {0.5f, 0}, {-20, 22}, {26, 26}, "coin");
    card.price = &UiKit::Label("Price", t, {0.5f, 0}, {14, 22}, {40, 30}, "", Style(24, Engine::TextAnchor::MiddleLeft, Gold));
    // Only character cards have a roleIcon field; the compile-time test keeps this line out of the
    // item version, which would not compile with it.
    if constexpr (std::is_same_v<Card, CharacterShopItemUI>) {
        card.roleIcon = &UiKit::Image("Role", t, {0, 1}, {22, -22}, {30, 30}, "");
    }
    return root;
}

// A square slot whose picture scales with it: size 52 gives an icon of 41.6 and size 30 one of 24.
// The background is on the root itself, so the whole square can take the click.
GameObject& BuildItemSlot(const char* name, Engine::Transform* parent, float size) {
    auto& root = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform::Of(root)->SetSizeDelta({size, size});
    auto& slot = root.AddComponent<ItemSlotUI>();
    slot.itemBackground = &root.AddComponent<Engine::Image>();
    slot.itemBackground->SetSprite("rounded");
    slot.itemBackground->SetColor(SlotColor);
    slot.itemIcon = &UiKit::Image("Icon", &root.transform(), {0.5f, 0.5f}, {0, 0}, {size * 0.8f, size * 0.8f}, "",
                                  Engine::Color::White(), true);
    // Item pictures that are not square keep their proportions inside the square icon.
    slot.itemIcon->preserveAspect = true;
    // The listener holds a handle, so a click that comes after the slot is destroyed does nothing.
    const Engine::Handle<ItemSlotUI> handle(&slot);
    root.AddComponent<Engine::Button>().onClick.AddListener(slot, [handle] {
        if (ItemSlotUI* s = handle.Get()) s->OnButtonClick();
    });
    return root;
}

// Templates outlive a scene, so on a second build of the battle scene the names are already taken
// and the first builders stay in use.
void RegisterIfMissing(const char* name, Engine::Prefab::Builder builder) {
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
}

// The bar of waiting items sits in the panel's top row, clear of the board. The inventory itself
// lives on an object that stays active, so a restored run's items arrive while the panel is hidden.
void BuildInventory(Engine::Transform& canvas, Engine::Transform& panel) {
    // The bar's centre is 8 + 188 = 196 units in from the right edge, which leaves a margin of 8.
    // On a 540-wide panel it spans 156 to 532, clear of the gold label, which ends at 140.
    auto& bar = UiKit::Image("ItemInventoryBar", &panel, {1, 1}, {-8 - 376 / 2.0f, -36}, {376, ShopPhaseBuilder::InventoryHeight},
                             "rounded", {0.08f, 0.09f, 0.14f, 0.8f});
    auto& layout = UiKit::Row(bar.gameObject(), 6, Engine::TextAnchor::MiddleLeft);
    // Padding of 4 above and below leaves 60 - 8 = 52 units, just the height of a big slot.
    // Across, 364 units remain, enough for six slots with their gaps (6 x 52 + 5 x 6 = 342). A
    // change to the slot size or InventoryHeight has to keep these in step.
    layout.SetPadding(Engine::RectOffset{6, 6, 4, 4});
    auto& inventory = GameObject::Create("ItemInventory", &canvas).AddComponent<ItemInventory>();
    inventory.itemParent = &bar.transform();
    inventory.itemSlotTemplate = Engine::Prefabs::Find(ItemSlotUI::BigTemplate);
}

void BuildBackdrop(Engine::Transform& canvas) {
    auto& effect = GameObject::Create<Engine::RectTransform>("ItemShopEffect", &canvas);
    Engine::RectTransform& effectRect = *Engine::RectTransform::Of(effect);
    // Anchors at opposite corners with a zero size delta make the rectangle cover the whole canvas
    // at any size.
    effectRect.SetAnchors({0, 0}, {1, 1});
    effectRect.SetSizeDelta({0, 0});
    auto& backdrop = effect.AddComponent<ItemShopGameEffectUI>();
    auto& groupObject = GameObject::Create<Engine::RectTransform>("Backdrop", &effect.transform());
    Engine::RectTransform::Of(groupObject)->SetAnchors({0, 0}, {1, 1});
    Engine::RectTransform::Of(groupObject)->SetSizeDelta({0, 0});
    auto& group = groupObject.AddComponent<Engine::CanvasGroup>();
    // The backdrop is decoration laid over the full canvas, so it must let clicks through to the
    // board and the buttons.
    group.blocksRaycasts = false;
    group.interactable = false;
    backdrop.canvasGroup = &group;
    Engine::Transform* g = &groupObject.transform();
    backdrop.topLightHaloRect = Engine::RectTransform::Of(
        UiKit::Image("Halo", g, {0.5f, 1}, {0, -60}, {260, 260}, "circle", {1, 0.9f, 0.5f, 0.18f}, true).gameObject());
    backdrop.topLightRect = Engine::RectTransform::Of(
        UiKit::Image("TopLight", g, {0.5f, 1}, {0, -60}, {150, 150}, "circle", {1, 0.95f, 0.7f, 0.3f}, true).gameObject());
    auto& area = UiKit::Rect("DroppingItems", g, {0.5f, 1}, {0, -220}, {520, 300});
    backdrop.droppingItemsParent = &area;
    backdrop.droppingItemIconTemplate = Engine::Prefabs::Find(ShopPhaseBuilder::DroppingIconTemplate);
    // The icons are gathered once, at build time, so the item data has to be loaded before the
    // scene is built. Empty entries in the list are skipped.
    for (const auto& item : ConfigDatabase::Game().GetItemDatas().Items)
        if (item != nullptr) backdrop.droppingItemIcons.push_back(item->icon);
    backdrop.maxDroppingItemCount = 8;
    backdrop.fallSpeed = 260.0f;
    // Only the inner group is hidden; the object with the effect component stays active and can
    // turn the group on again.
    groupObject.SetActive(false);
}

// Needs the card and slot templates to be registered already, since it stores what Find returns
// now.
ShopUI& BuildPanel(Engine::Transform& canvas) {
    auto& shopObject = GameObject::Create<Engine::RectTransform>("Shop", &canvas);
    Engine::RectTransform::Of(shopObject)->SetAnchors({0, 0}, {1, 1});
    Engine::RectTransform::Of(shopObject)->SetSizeDelta({0, 0});
    auto& shop = shopObject.AddComponent<ShopUI>();
    shop.characterShopItemUITemplate = Engine::Prefabs::Find(ShopPhaseBuilder::CharacterCardTemplate);
    shop.itemShopItemUITemplate = Engine::Prefabs::Find(ShopPhaseBuilder::ItemCardTemplate);

    auto& panel = UiKit::Rect("ShopPanel", &shopObject.transform(), {0.5f, 0}, {0, ShopPhaseBuilder::PanelHeight / 2},
                              {540, ShopPhaseBuilder::PanelHeight});
    // Replaces the fixed 540 width: anchored to both bottom corners with no extra width, the panel
    // is as wide as the canvas and keeps its height of 336. Its centre stays 168 above the bottom
    // edge, so it rests on it.
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetSizeDelta({0, ShopPhaseBuilder::PanelHeight});
    shop.shopParent = &panel;
    shop.canvasGroup = &panel.gameObject().AddComponent<Engine::CanvasGroup>();
    auto& back = panel.gameObject().AddComponent<Engine::Image>();
    back.SetSprite("rounded");
    back.SetColor(PanelColor);
    Engine::Transform* p = &panel.transform();

    UiKit::Image("GoldCoin", p, {0, 1}, {28, -36}, {32, 32}, "coin");
    shop.goldText =
        &UiKit::Label("Gold", p, {0, 1}, {50 + 45, -36}, {90, 40}, "0", Style(30, Engine::TextAnchor::MiddleLeft, Gold));
    BuildInventory(canvas, *p);

    // The row starts 72 units below the panel's top, under the inventory bar, and ends at 248.
    // That leaves 88 units at the bottom, and the buttons reach up to 76. Three cards take 3 x 156
    // + 2 x 12 = 492 of the 524 units.
    auto& cards = UiKit::Rect("Offers", p, {0.5f, 1}, {0, -72 - 88}, {524, 176});
    UiKit::Row(cards.gameObject(), 12, Engine::TextAnchor::MiddleCenter);
    shop.shopItemsParent = &cards.transform();

    const Engine::Color blue{0.24f, 0.47f, 0.85f, 1};
    const Engine::Color grey{0.4f, 0.44f, 0.52f, 1};
    const Engine::Color red{0.82f, 0.26f, 0.22f, 1};
    // On a 540-wide panel the three buttons span 12 to 180, 195 to 345 and 360 to 528, with gaps
    // of 15. Each is anchored to its own side, so a wider canvas spreads them apart.
    shop.refreshButton =
        &UiKit::Button("RefreshButton", p, {0, 0}, {96, 46}, {168, 60}, blue, "Refresh 1", Style(24), ButtonLabelInset);
    shop.passButton = &UiKit::Button("PassButton", p, {0.5f, 0}, {0, 46}, {150, 60}, grey, "Pass", Style(24), ButtonLabelInset);
    auto& combat =
        UiKit::Button<CombatButton>("CombatButton", p, {1, 0}, {-96, 46}, {168, 60}, red, "Fight!", Style(24), ButtonLabelInset);
    combat.clickSound = UiKit::Sound("combat-start");
    combat.monsterCombatStartSound = UiKit::Sound("monster-combat-start");
    shop.combatButton = &combat;
    // All three listeners share this handle and do nothing once the shop is destroyed.
    const Engine::Handle<ShopUI> handle(&shop);
    shop.refreshButton->GetComponent<Engine::Button>()->onClick.AddListener(shop, [handle] {
        if (ShopUI* s = handle.Get()) s->OnRefresh();
    });
    shop.passButton->GetComponent<Engine::Button>()->onClick.AddListener(shop, [handle] {
        if (ShopUI* s = handle.Get()) s->OnPass();
    });
    shop.combatButton->GetComponent<Engine::Button>()->onClick.AddListener(shop, [handle] {
        if (ShopUI* s = handle.Get()) s->OnCombatButtonClicked();
    });
    // Hidden last, after everything in it is wired. ShopUI sits on the parent and stays active.
    panel.gameObject().SetActive(false);
    return shop;
}

} // namespace

// Call once per scene build, after the character roster has been created; without a roster the
// purchase particle is simply not assigned.
void ShopPhaseBuilder::Build(Engine::Transform& canvas) {
    RegisterIfMissing(CharacterCardTemplate, [](Engine::Transform* parent) -> GameObject& {
        return BuildCard<CharacterShopItemUI>(CharacterCardTemplate, parent);
    });
    RegisterIfMissing(ItemCardTemplate, [](Engine::Transform* parent) -> GameObject& {
        return BuildCard<ItemShopItemUI>(ItemCardTemplate, parent);
    });
    RegisterIfMissing(ItemSlotUI::BigTemplate, [](Engine::Transform* parent) -> GameObject& {
        return BuildItemSlot(ItemSlotUI::BigTemplate, parent, 52);
    });
    RegisterIfMissing(ItemSlotUI::SmallTemplate, [](Engine::Transform* parent) -> GameObject& {
        return BuildItemSlot(ItemSlotUI::SmallTemplate, parent, 30);
    });
    // Falling icons are picture only: without raycastTarget off, they would catch clicks meant for
    // what lies beneath.
    RegisterIfMissing(DroppingIconTemplate, [](Engine::Transform* parent) -> GameObject& {
        auto& go = GameObject::Create<Engine::RectTransform>(DroppingIconTemplate, parent);
        Engine::RectTransform::Of(go)->SetSizeDelta({56, 56});
        go.AddComponent<Engine::Image>().raycastTarget = false;
        return go;
    });
    RegisterIfMissing(PurchaseParticleTemplate, [](Engine::Transform* parent) -> GameObject& {
        return AbilityEffects::BuildBurst(PurchaseParticleTemplate, parent, 0.6f, 24, 2.5f, 0.18f, Gold);
    });
    // The scene's singletons are made but not yet awake while the scene is built: found by type.
    if (auto* roster = Engine::FindObjectOfType<GameCharacterManager>())
        roster->characterPurchaseParticle = Engine::Prefabs::Find(PurchaseParticleTemplate);

    // Made before the panel, so that as an earlier sibling it is drawn behind the shop.
    BuildBackdrop(canvas);
    BuildPanel(canvas);
}

} // namespace Quellor::Game
