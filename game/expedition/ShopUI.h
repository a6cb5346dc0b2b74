#pragma once
// The shop panel of the battle scene: lays out each shop step of a round and sells its offers.
// The screen switcher shows and hides it.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/content/ShopData.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
} // namespace Engine

namespace Quellor::Game {

class BaseButton;
class CharacterData;
class ItemData;
class RoundData;
class ShopItemData;
class ShopItemUI;

class ShopUI : public Engine::SingletonComponent<ShopUI> {
public:
    using OnShopStateChanged = Engine::Event<>;
    static constexpr float FadeDuration = 0.5f;
    static constexpr int RefreshPrice = 1;

    // Set by the scene builder. The panel (the canvas group's object) is inactive while hidden;
    // the shop itself sits on an object that stays active.
    Engine::PrefabRef characterShopItemUITemplate;
    Engine::PrefabRef itemShopItemUITemplate;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Transform> shopItemsParent;
    Engine::Handle<BaseButton> refreshButton;
    Engine::Handle<BaseButton> combatButton;
    Engine::Handle<BaseButton> passButton;
    Engine::Handle<Engine::RectTransform> shopParent;
    // Shows the run's gold; may be empty.
    Engine::Handle<Engine::Text> goldText;

    // Raised after every successful purchase.
    OnShopStateChanged OnShopItemSelected;
    // Raised by a paid refresh, before the new offers are laid out.
    OnShopStateChanged OnShopRefresh;
    // Raised at the end of every set-up.
    OnShopStateChanged OnShopSetup;

    // Fade the panel in or out; its object is inactive while hidden.
    void Show();
    void Hide();
    bool IsHidden() const { return isHidden; }

    // The step within the round; past the scripted steps it counts refreshes. Saved with the run.
    int ShopDataIndex() const { return shopDataIndex; }
    void SetShopDataIndex(int value) { shopDataIndex = value; }
    const ShopData& CurrentShopData() const { return currentShopData; }
    BaseButton* CombatButton() const { return combatButton.Get(); }
    // The cards on show, in creation order.
    std::vector<ShopItemUI*> ShopItemUIs() const;

    // Lays out the step at the current index.
    void Setup();
    void SetupCharcterShop();
    void SetupItemShop();
    // A card for the offer under shopItemsParent; null for an offer of no known kind.
    ShopItemUI* CreateShopItem(const std::shared_ptr<ShopItemData>& shopItemData);

    bool CanPurchaseCharacter(const CharacterData& characterData) const;
    bool CanPurchaseItem(const ItemData& itemData) const;
    void OnPurchaseCharacter(const CharacterData& characterData, ShopItemUI& shopItemUI);
    void OnPurchaseItem(const ItemData& itemData, ShopItemUI& shopItemUI);
    void OnPurchase(ShopItemUI& shopItemUI);

    // The three buttons' click handlers.
    void OnRefresh();
    void OnPass();
    void OnCombatButtonClicked();

    void OnRoundStart(int round, const RoundData& roundData);
    void OnCombatEnd(bool hasWin);

    void Start() override;
    void OnDestroy() override;

private:
    // A card's click: buys when the player can pay (and, for a hero, has a free cell).
    void TryPurchaseCharacter(const CharacterData& characterData, ShopItemUI& card);
    void TryPurchaseItem(const ItemData& itemData, ShopItemUI& card);
    void ClearShopItems();
    void UpdateGold(int gold);

    bool isHidden = true;
    int shopDataIndex = 0;
    const RoundData* roundData = nullptr;
    ShopData currentShopData = ShopData::ClosedShop();
    std::vector<Engine::Handle<ShopItemUI>> shopItemUIs;
    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
