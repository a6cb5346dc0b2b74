/*
 * Walks through the steps of a round, with shopDataIndex as the position. A round start, a pass, a
 * refresh and a one-choice purchase set the index and then call Setup, which discards the old
 * cards and builds new ones from currentShopData. Each offer carries a callback that leads back
 * into TryPurchaseCharacter or TryPurchaseItem, where the price is checked before anything is
 * handed over. The gold itself stays with GameEconomyManager.
 */
#include "game/expedition/ShopUI.h"

#include <algorithm>
#include <optional>
#include <string>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/content/RoundData.h"
#include "game/expedition/CharacterShopItemUI.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/expedition/ItemInventory.h"
#include "game/expedition/ItemShopItemUI.h"
#include "game/expedition/ItemSystem.h"
#include "game/menu/BaseButton.h"
#include "game/menu/DeviceInfo.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

namespace {

// A missing sound or audio service means silence, so a purchase works without either.
void PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound) {
    if (sound == nullptr) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
        audio->PlaySound(sound, static_cast<Engine::Transform*>(nullptr), nullptr);
}

void SetShown(const Engine::Handle<BaseButton>& button, bool shown) {
    if (BaseButton* b = button.Get()) b->gameObject().SetActive(shown);
}

void SetInteractable(const Engine::Handle<BaseButton>& button, bool value) {
    if (BaseButton* b = button.Get())
        if (Engine::Button* engineButton = b->Button()) engineButton->SetInteractable(value);
}

// Without an economy manager the player counts as having no gold, so offers priced above zero are
// refused and OnRefresh does nothing.
int CurrentGold() {
    const GameEconomyManager* economy = GameEconomyManager::Instance();
    return economy != nullptr ? economy->currentGold : 0;
}

} // namespace

// Each manager is looked up once, here, so it has to exist before the shop starts for its events
// to arrive.
void ShopUI::Start() {
    if (ExpeditionManager* run = ExpeditionManager::Instance())
        subscriptions += run->onRoundStart.Subscribe([this](int round, const RoundData& data) { OnRoundStart(round, data); });
    if (CombatManager* combat = CombatManager::Instance())
        subscriptions += combat->onCombatEnd.Subscribe([this](bool hasWin) { OnCombatEnd(hasWin); });
    if (GameEconomyManager* economy = GameEconomyManager::Instance()) {
        subscriptions += economy->onGoldChanged.Subscribe([this](int gold) { UpdateGold(gold); });
        // The text would otherwise not show the current amount until the next onGoldChanged.
        UpdateGold(economy->currentGold);
    }
}

void ShopUI::OnDestroy() {
    ClearShopItems();
    SingletonComponent::OnDestroy();
}

void ShopUI::Show() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!isHidden || group == nullptr) return;
    // A fade out still running ends by deactivating the panel; left alive, it would switch off the
    // panel now being shown.
    Engine::DOTween::Kill(Engine::TweenId(*group));
    isHidden = false;
    group->gameObject().SetActive(true);
    group->alpha = 0.0f;
    Engine::DOFade(*group, 1.0f, FadeDuration).SetEase(Engine::Ease::InOutSine).SetId(Engine::TweenId(*group));
}

void ShopUI::Hide() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (isHidden || group == nullptr) return;
    Engine::DOTween::Kill(Engine::TweenId(*group));
    // Set at the start of the fade, so a Show during the fade out gets past its own check.
    isHidden = true;
    group->alpha = 1.0f;
    // The panel can be destroyed within the half second of the fade, so the callback holds a
    // handle and checks it.
    Engine::Handle<Engine::CanvasGroup> fading(group);
    Engine::DOFade(*group, 0.0f, FadeDuration)
        .SetEase(Engine::Ease::InOutSine)
        .SetId(Engine::TweenId(*group))
        .OnComplete([fading] {
            if (Engine::CanvasGroup* g = fading.Get()) g->gameObject().SetActive(false);
        });
}

// A handle may still resolve to a card already given up this frame; such cards are left out.
std::vector<ShopItemUI*> ShopUI::ShopItemUIs() const {
    std::vector<ShopItemUI*> live;
    for (const auto& card : shopItemUIs)
        if (ShopItemUI* c = card.Get(); c != nullptr && !c->gameObject().IsDestroyRequested()) live.push_back(c);
    return live;
}

// The index survives only in the run's starting round, so a value set beforehand through
// SetShopDataIndex is where the shop opens. In other rounds, or without a run, the steps begin at
// 0.
void ShopUI::OnRoundStart(int round, const RoundData& data) {
    const ExpeditionManager* run = ExpeditionManager::Instance();
    if (run == nullptr || round != run->StartingRound()) shopDataIndex = 0;
    // Kept by address and read again by later Setup calls, so the data has to live until the next
    // round start replaces it.
    roundData = &data;
    SetInteractable(combatButton, true);
    Setup();
}

void ShopUI::OnCombatEnd(bool) { shopDataIndex = 0; }

void ShopUI::ClearShopItems() {
    for (const auto& card : shopItemUIs)
        if (ShopItemUI* c = card.Get()) Engine::Destroy(&c->gameObject());
    shopItemUIs.clear();
}

// Indexes below the number of scripted steps use those steps. With two entries in shopDatas, 0 and
// 1 are scripted, and 2 or more gives a closed shop or a free hero shop, as
// closeShopAfterShopDatas decides. The combat button is shown only past the scripted steps.
void ShopUI::Setup() {
    if (Engine::RectTransform* frame = shopParent.Get())
        DeviceInfo::ResizeRectAccordingToDevice_Horizontal(*frame, static_cast<float>(Engine::Screen::Width()) * 0.5f, 0.0f);
    SetInteractable(combatButton, true);
    ClearShopItems();
    // Before the first round start there is nothing to lay out, and OnShopSetup is not raised.
    if (roundData == nullptr) return;

    if (shopDataIndex < static_cast<int>(roundData->shopDatas.size())) {
        // OnPurchase later reads isOneSelection from this copy, so it has to match the cards on
        // show.
        currentShopData = roundData->shopDatas[static_cast<std::size_t>(shopDataIndex)];
        if (currentShopData.shopType == ShopType::ItemShop)
            SetupItemShop();
        else if (currentShopData.shopType == ShopType::CharacterShop)
            SetupCharcterShop();
        SetShown(refreshButton, false);
        SetShown(combatButton, false);
        const ExpeditionManager* run = ExpeditionManager::Instance();
        SetShown(passButton, run != nullptr && run->round > 0);
    } else {
        if (roundData->closeShopAfterShopDatas) {
            currentShopData = ShopData::ClosedShop();
            SetShown(refreshButton, false);
        } else {
            currentShopData = ShopData::FreeHeroShop();
            SetupCharcterShop();
            SetShown(refreshButton, true);
        }
        SetShown(combatButton, true);
        SetShown(passButton, false);
    }
    OnShopSetup.Raise();
}

// A drawn hero without a definition is dropped and not replaced, so there can be fewer cards than
// itemCount.
void ShopUI::SetupCharcterShop() {
    CharacterSystem* collection = CharacterSystem::Instance();
    if (collection == nullptr) return;
    const Engine::Handle<ShopUI> shop(this);
    for (const std::string& id : collection->GetRandomOwnedCharacters(currentShopData.itemCount)) {
        const CharacterData* hero = collection->GetCharacterDataById(id);
        if (hero == nullptr) {
            Engine::Log::Warning("ShopUI: owned hero '" + id + "' has no definition and is not offered");
            continue;
        }
        auto offer = std::make_shared<CharacterShopItemUI::CharacterShopItemData>();
        offer->itemIcon = hero->icon;
        offer->itemTitle = hero->name;
        offer->price = hero->gold;
        offer->characterData = hero;
        // The shop is held by handle in case it is gone when the card is clicked. hero is a plain
        // pointer, so the definition has to outlive the offer.
        offer->onPurchase = [shop, hero](ShopItemUI& card) {
            if (ShopUI* s = shop.Get()) s->TryPurchaseCharacter(*hero, card);
        };
        CreateShopItem(offer);
    }
}

void ShopUI::SetupItemShop() {
    ItemSystem* items = ItemSystem::Instance();
    if (items == nullptr) return;
    // A step asking for more offers than the player has unlocked shows the items there are.
    std::optional<std::vector<const ItemData*>> drawn;
    // An empty result makes the loop ask for one fewer. With itemCount 3 and two items available,
    // 3 fails and is logged, then 2 succeeds; only the first count can log the warning.
    for (int count = currentShopData.itemCount; count > 0 && !drawn; --count) {
        drawn = items->GetRandomItem(count);
        if (!drawn && count == currentShopData.itemCount)
            Engine::Log::Warning("ShopUI: the item step asks for " + std::to_string(count) +
                                 " offers, more than are unlocked; fewer are offered");
    }
    // Reached with an itemCount of zero, or when not even one item could be drawn; the step then
    // has no cards.
    if (!drawn) return;
    const Engine::Handle<ShopUI> shop(this);
    for (const ItemData* item : *drawn) {
        if (item == nullptr) continue;
        auto offer = std::make_shared<ItemShopItemUI::ItemShopItemData>();
        offer->itemIcon = item->icon;
        offer->itemTitle = item->name;
        offer->price = item->gold;
        offer->itemData = item;
        offer->onPurchase = [shop, item](ShopItemUI& card) {
            if (ShopUI* s = shop.Get()) s->TryPurchaseItem(*item, card);
        };
        CreateShopItem(offer);
    }
}

// The offer's dynamic type picks the template, so a new kind of offer needs its own branch here.
// An unset template ends in the same error as an unknown kind.
ShopItemUI* ShopUI::CreateShopItem(const std::shared_ptr<ShopItemData>& shopItemData) {
    Engine::PrefabRef prefab;
    if (std::dynamic_pointer_cast<CharacterShopItemUI::CharacterShopItemData>(shopItemData))
        prefab = characterShopItemUITemplate;
    else if (std::dynamic_pointer_cast<ItemShopItemUI::ItemShopItemData>(shopItemData))
        prefab = itemShopItemUITemplate;
    if (!prefab) {
        Engine::Log::Error("Unknown shop item data type");
        return nullptr;
    }
    ShopItemUI* card = prefab->Instantiate(shopItemsParent.Get()).GetComponent<ShopItemUI>();
    if (card == nullptr) {
        Engine::Log::Error("ShopUI: the card template has no ShopItemUI");
        return nullptr;
    }
    card->Setup(shopItemData);
    shopItemUIs.emplace_back(card);
    return card;
}

// Gold equal to the price is enough. The cell found is discarded: the search only answers whether
// there is room.
bool ShopUI::CanPurchaseCharacter(const CharacterData& characterData) const {
    if (CurrentGold() < characterData.gold) return false;
    const GridController* grid = GridController::Instance();
    Engine::Vector3Int cell;
    return grid != nullptr && grid->GetRandomGridCoordinate(cell);
}

bool ShopUI::CanPurchaseItem(const ItemData& itemData) const { return CurrentGold() >= itemData.gold; }

// The check has to come first, because OnPurchaseCharacter tests neither gold nor room itself.
void ShopUI::TryPurchaseCharacter(const CharacterData& characterData, ShopItemUI& card) {
    if (!CanPurchaseCharacter(characterData)) {
        PlaySound(card.PurchaseFailedSound());
        return;
    }
    OnPurchaseCharacter(characterData, card);
    PlaySound(card.PurchaseSound());
}

void ShopUI::TryPurchaseItem(const ItemData& itemData, ShopItemUI& card) {
    if (!CanPurchaseItem(itemData)) {
        PlaySound(card.PurchaseFailedSound());
        return;
    }
    OnPurchaseItem(itemData, card);
    // The purchase may have given the card up, but it lives until the end of the frame, so its
    // sound can still be read.
    PlaySound(card.PurchaseSound());
}

// The hero is created and paid for before OnPurchase, which may lay out a new step and raises
// events; their listeners run after the payment.
void ShopUI::OnPurchaseCharacter(const CharacterData& characterData, ShopItemUI& shopItemUI) {
    if (GameCharacterManager* roster = GameCharacterManager::Instance()) roster->CreateCharacter(&characterData);
    if (GameEconomyManager* economy = GameEconomyManager::Instance()) economy->SpendGold(characterData.gold);
    OnPurchase(shopItemUI);
}

void ShopUI::OnPurchaseItem(const ItemData& itemData, ShopItemUI& shopItemUI) {
    if (ItemInventory* inventory = ItemInventory::Instance()) inventory->AddItem(&itemData);
    if (GameEconomyManager* economy = GameEconomyManager::Instance()) economy->SpendGold(itemData.gold);
    OnPurchase(shopItemUI);
}

// In a one-choice step the purchase ends the step: the index moves on and Setup replaces all the
// cards. Otherwise only the bought card goes and the rest stay for sale.
void ShopUI::OnPurchase(ShopItemUI& shopItemUI) {
    // Cards are destroyed at the end of the frame, so the clicked card outlives its own click.
    if (currentShopData.isOneSelection) {
        ++shopDataIndex;
        Setup();
    } else {
        auto it = std::find_if(shopItemUIs.begin(), shopItemUIs.end(),
                               [&shopItemUI](const auto& card) { return card.Get() == &shopItemUI; });
        if (it != shopItemUIs.end()) shopItemUIs.erase(it);
        Engine::Destroy(&shopItemUI.gameObject());
    }
    OnShopItemSelected.Raise();
}

// With whole gold and a RefreshPrice of 1, anything above zero covers the price; a higher price
// would need a different test. The gold is spent last, so listeners of OnShopRefresh and
// OnShopSetup run before the payment.
void ShopUI::OnRefresh() {
    if (CurrentGold() <= 0) return;
    OnShopRefresh.Raise();
    ++shopDataIndex;
    Setup();
    if (GameEconomyManager* economy = GameEconomyManager::Instance()) economy->SpendGold(RefreshPrice);
}

// Skips the step at no cost. From index 1 of two scripted steps it moves to 2, past the script.
void ShopUI::OnPass() {
    ++shopDataIndex;
    Setup();
}

void ShopUI::OnCombatButtonClicked() {
    // Disabled before the switch so that a second click does not ask for combat again; the next
    // Setup enables it.
    SetInteractable(combatButton, false);
    if (ExpeditionManager* run = ExpeditionManager::Instance()) run->SwitchToCombat();
}

void ShopUI::UpdateGold(int gold) {
    if (Engine::Text* text = goldText.Get()) text->SetText(std::to_string(gold));
}

} // namespace Quellor::Game
