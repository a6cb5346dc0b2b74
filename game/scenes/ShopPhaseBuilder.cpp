#include "game/scenes/ShopPhaseBuilder.h"

#include <string>
#include <type_traits>

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "BaseScripts/Runtime/AudioService/AudioService.h"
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

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Tovane::BaseServices::Audio::SoundFileObject;

const Engine::Color Light{0.96f, 0.96f, 0.96f, 1.0f};
const Engine::Color Gold{1.0f, 0.84f, 0.3f, 1.0f};
const Engine::Color PanelColor{0.13f, 0.15f, 0.22f, 0.96f};
const Engine::Color CardColor{0.24f, 0.28f, 0.38f, 1.0f};
const Engine::Color SlotColor{0.2f, 0.23f, 0.32f, 0.92f};

SoundFileObject* Sound(const char* name) {
    Tovane::BaseServices::Audio::AudioService* audio = Tovane::BaseServices::Audio::AudioService::Instance();
    Tovane::BaseServices::Audio::AudioLibrary* library = audio != nullptr ? audio->Library() : nullptr;
    return library != nullptr ? library->FindSound(name) : nullptr;
}

Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                Vector2 size) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::Image& MakeImage(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         const std::string& sprite, Engine::Color color = Engine::Color::White()) {
    auto& image = MakeRect(name, parent, anchor, position, size).gameObject().AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

Engine::Text& MakeText(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       const std::string& text, int fontSize, Engine::TextAnchor alignment, Engine::Color color = Light) {
    auto& label = MakeRect(name, parent, anchor, position, size).gameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetFontStyle(Engine::FontStyle::Bold);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.raycastTarget = false;
    // Long names shrink to fit the card instead of running past it.
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMin(12);
    label.SetFontSizeMax(fontSize);
    return label;
}

// A card: the offer's picture, its name and its price with a coin.
template <class Card>
GameObject& BuildCard(const char* name, Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform::Of(root)->SetSizeDelta({156, 176});
    root.AddComponent<Engine::Image>().SetSprite("rounded");
    root.GetComponent<Engine::Image>()->SetColor(CardColor);
    root.AddComponent<Engine::Button>();
    auto& card = root.AddComponent<Card>();
    card.clickSound = Sound("click");
    card.purchaseSound = Sound("purchase");
    card.purchaseFailedSound = Sound("purchase-failed");
    Engine::Transform* t = &root.transform();
    MakeImage("IconBack", t, {0.5f, 1}, {0, -54}, {92, 92}, "circle", {0.16f, 0.19f, 0.27f, 1});
    card.icon = &MakeImage("Icon", t, {0.5f, 1}, {0, -54}, {84, 84}, "");
    card.icon->raycastTarget = false;
    card.title = &MakeText("Title", t, {0.5f, 1}, {0, -118}, {146, 28}, "", 19, Engine::TextAnchor::MiddleCenter);
    MakeImage("Coin", t, {0.5f, 0}, {-20, 22}, {26, 26}, "coin").raycastTarget = false;
    card.price = &MakeText("Price", t, {0.5f, 0}, {14, 22}, {40, 30}, "", 24, Engine::TextAnchor::MiddleLeft, Gold);
    if constexpr (std::is_same_v<Card, CharacterShopItemUI>) {
        card.roleIcon = &MakeImage("Role", t, {0, 1}, {22, -22}, {30, 30}, "");
        card.roleIcon->raycastTarget = false;
    }
    return root;
}

GameObject& BuildItemSlot(const char* name, Engine::Transform* parent, float size) {
    auto& root = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform::Of(root)->SetSizeDelta({size, size});
    auto& slot = root.AddComponent<ItemSlotUI>();
    slot.itemBackground = &root.AddComponent<Engine::Image>();
    slot.itemBackground->SetSprite("rounded");
    slot.itemBackground->SetColor(SlotColor);
    slot.itemIcon = &MakeImage("Icon", &root.transform(), {0.5f, 0.5f}, {0, 0}, {size * 0.8f, size * 0.8f}, "");
    slot.itemIcon->preserveAspect = true;
    const Engine::Handle<ItemSlotUI> handle(&slot);
    root.AddComponent<Engine::Button>().onClick.AddListener(slot, [handle] {
        if (ItemSlotUI* s = handle.Get()) s->OnButtonClick();
    });
    return root;
}

BaseButton& MakeButton(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       const std::string& label, Engine::Color color, bool combat = false) {
    Engine::Image& image = MakeImage(name, parent, anchor, position, size, "rounded", color);
    GameObject& go = image.gameObject();
    go.AddComponent<Engine::Button>();
    BaseButton* button = nullptr;
    if (combat) {
        auto& combatButton = go.AddComponent<CombatButton>();
        combatButton.clickSound = Sound("combat-start");
        combatButton.monsterCombatStartSound = Sound("monster-combat-start");
        button = &combatButton;
    } else {
        button = &go.AddComponent<BaseButton>();
        button->clickSound = Sound("click");
    }
    button->buttonId = name;
    MakeText("Label", &go.transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 16, size.y - 8}, label, 24,
             Engine::TextAnchor::MiddleCenter);
    return *button;
}

void RegisterIfMissing(const char* name, Engine::Prefab::Builder builder) {
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
}

// The bar of waiting items sits in the panel's top row, clear of the board. The inventory itself
// lives on an object that stays active, so a restored run's items arrive while the panel is hidden.
void BuildInventory(Engine::Transform& canvas, Engine::Transform& panel) {
    auto& bar = MakeImage("ItemInventoryBar", &panel, {1, 1}, {-8 - 376 / 2.0f, -36}, {376, ShopPhaseBuilder::InventoryHeight},
                          "rounded", {0.08f, 0.09f, 0.14f, 0.8f});
    bar.raycastTarget = false;
    auto& layout = bar.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetPadding(Engine::RectOffset{6, 6, 4, 4});
    layout.SetSpacing(6);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& inventory = GameObject::Create("ItemInventory", &canvas).AddComponent<ItemInventory>();
    inventory.itemParent = &bar.transform();
    inventory.itemSlotTemplate = Engine::Prefabs::Find(ItemSlotUI::BigTemplate);
}

void BuildBackdrop(Engine::Transform& canvas) {
    auto& effect = GameObject::Create<Engine::RectTransform>("ItemShopEffect", &canvas);
    Engine::RectTransform& effectRect = *Engine::RectTransform::Of(effect);
    effectRect.SetAnchors({0, 0}, {1, 1});
    effectRect.SetSizeDelta({0, 0});
    auto& backdrop = effect.AddComponent<ItemShopGameEffectUI>();
    auto& groupObject = GameObject::Create<Engine::RectTransform>("Backdrop", &effect.transform());
    Engine::RectTransform::Of(groupObject)->SetAnchors({0, 0}, {1, 1});
    Engine::RectTransform::Of(groupObject)->SetSizeDelta({0, 0});
    auto& group = groupObject.AddComponent<Engine::CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    backdrop.canvasGroup = &group;
    Engine::Transform* g = &groupObject.transform();
    backdrop.topLightHaloRect = Engine::RectTransform::Of(
        MakeImage("Halo", g, {0.5f, 1}, {0, -60}, {260, 260}, "circle", {1, 0.9f, 0.5f, 0.18f}).gameObject());
    backdrop.topLightRect = Engine::RectTransform::Of(
        MakeImage("TopLight", g, {0.5f, 1}, {0, -60}, {150, 150}, "circle", {1, 0.95f, 0.7f, 0.3f}).gameObject());
    auto& area = MakeRect("DroppingItems", g, {0.5f, 1}, {0, -220}, {520, 300});
    backdrop.droppingItemsParent = &area;
    backdrop.droppingItemIconTemplate = Engine::Prefabs::Find(ShopPhaseBuilder::DroppingIconTemplate);
    for (const auto& item : ConfigDatabase::Game().GetItemDatas().Items)
        if (item != nullptr) backdrop.droppingItemIcons.push_back(item->icon);
    backdrop.maxDroppingItemCount = 8;
    backdrop.fallSpeed = 260.0f;
    groupObject.SetActive(false);
}

ShopUI& BuildPanel(Engine::Transform& canvas) {
    auto& shopObject = GameObject::Create<Engine::RectTransform>("Shop", &canvas);
    Engine::RectTransform::Of(shopObject)->SetAnchors({0, 0}, {1, 1});
    Engine::RectTransform::Of(shopObject)->SetSizeDelta({0, 0});
    auto& shop = shopObject.AddComponent<ShopUI>();
    shop.characterShopItemUITemplate = Engine::Prefabs::Find(ShopPhaseBuilder::CharacterCardTemplate);
    shop.itemShopItemUITemplate = Engine::Prefabs::Find(ShopPhaseBuilder::ItemCardTemplate);

    auto& panel = MakeRect("ShopPanel", &shopObject.transform(), {0.5f, 0}, {0, ShopPhaseBuilder::PanelHeight / 2},
                           {540, ShopPhaseBuilder::PanelHeight});
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetSizeDelta({0, ShopPhaseBuilder::PanelHeight});
    shop.shopParent = &panel;
    shop.canvasGroup = &panel.gameObject().AddComponent<Engine::CanvasGroup>();
    auto& back = panel.gameObject().AddComponent<Engine::Image>();
    back.SetSprite("rounded");
    back.SetColor(PanelColor);
    Engine::Transform* p = &panel.transform();

    MakeImage("GoldCoin", p, {0, 1}, {28, -36}, {32, 32}, "coin").raycastTarget = false;
    shop.goldText = &MakeText("Gold", p, {0, 1}, {50 + 45, -36}, {90, 40}, "0", 30, Engine::TextAnchor::MiddleLeft, Gold);
    BuildInventory(canvas, *p);

    auto& cards = MakeRect("Offers", p, {0.5f, 1}, {0, -72 - 88}, {524, 176});
    auto& layout = cards.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(12);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    shop.shopItemsParent = &cards.transform();

    const Engine::Color blue{0.24f, 0.47f, 0.85f, 1};
    const Engine::Color grey{0.4f, 0.44f, 0.52f, 1};
    const Engine::Color red{0.82f, 0.26f, 0.22f, 1};
    shop.refreshButton = &MakeButton("RefreshButton", p, {0, 0}, {96, 46}, {168, 60}, "Refresh 1", blue);
    shop.passButton = &MakeButton("PassButton", p, {0.5f, 0}, {0, 46}, {150, 60}, "Pass", grey);
    shop.combatButton = &MakeButton("CombatButton", p, {1, 0}, {-96, 46}, {168, 60}, "Fight!", red, true);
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
    panel.gameObject().SetActive(false);
    return shop;
}

} // namespace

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

    BuildBackdrop(canvas);
    BuildPanel(canvas);
}

} // namespace Quellor::Game
