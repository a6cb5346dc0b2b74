#include "game/mainmenu/StoreSystem.h"

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/json/DateTime.h"
#include "engine/json/Guid.h"
#include "engine/text/Format.h"
#include "game/mainmenu/ClaimRewardWindow.h"
#include "game/mainmenu/DailyDealsManager.h"
#include "game/mainmenu/FeedbackPopUp.h"
#include "game/mainmenu/StoreController.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/ChestManager.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

const StoreConfig* StoreSystem::GetStoreConfigByType(StoreProductType type) const {
    if (datas == nullptr) return nullptr;
    for (const StoreConfig& config : datas->configs)
        if (config.Type == type) return &config;
    return nullptr;
}

const StoreConfig* StoreSystem::GetStoreConfigById(const std::string& instanceId) const {
    if (datas == nullptr) return nullptr;
    for (const StoreConfig& config : datas->configs)
        if (config.Id == instanceId) return &config;
    return nullptr;
}

std::vector<const StoreData*> StoreSystem::GetAllStoreData() const {
    std::vector<const StoreData*> all;
    if (datas == nullptr) return all;
    for (const auto* list : {&datas->chests, &datas->golds, &datas->gems})
        for (const StoreData& data : *list) all.push_back(&data);
    return all;
}

std::vector<const StoreData*> StoreSystem::GetStoreDataByType(StoreProductType type) const {
    std::vector<const StoreData*> found;
    for (const StoreData* data : GetAllStoreData())
        if (data->Type == type) found.push_back(data);
    return found;
}

std::vector<const StoreData*> StoreSystem::GetStoreDataById(const std::string& id) const {
    std::vector<const StoreData*> found;
    for (const StoreData* data : GetAllStoreData())
        if (data->Id == id) found.push_back(data);
    return found;
}

std::vector<StoreData> StoreSystem::GetOfferDatas() const { return datas != nullptr ? datas->offers : std::vector<StoreData>{}; }

void StoreSystem::ShowPopUp(const std::string& text, bool isSuccess) {
    StoreController* store = Engine::FindObjectOfType<StoreController>();
    if (store == nullptr || store->SafeArea() == nullptr || !feedbackPopUpTemplate) return;
    Engine::GameObject& popUpObject = feedbackPopUpTemplate->Instantiate(store->SafeArea());
    if (auto* popUp = popUpObject.GetComponent<FeedbackPopUp>()) popUp->Init(text, isSuccess, PopUpSeconds);
}

void StoreSystem::ProcessStoreData(const StoreData& data) {
    // Taken by value: a deal's card is redrawn (and its record replaced) while this runs.
    const StoreData product = data;
    auto* currency = TovaneServices::CurrencyService();
    StoreController* store = Engine::FindObjectOfType<StoreController>();
    if (product.PriceType != StorePriceType::Free) {
        if (currency == nullptr || !currency->CanPurchase(product.PriceCurrencyId(), product.PriceAmount)) {
            ShowPopUp(Engine::Format(NotEnoughText, product.PriceTypeName()), false);
            if (store != nullptr) {
                const StoreProductType section =
                    product.PriceType == StorePriceType::Gem ? StoreProductType::Gem : StoreProductType::Gold;
                Engine::Handle<StoreController> screen(store);
                store
                    ->DisplayProducts(section,
                                      [screen, section] {
                                          if (StoreController* s = screen.Get()) s->ShakeCards(section);
                                      })
                    .Forget(*store);
            }
            return;
        }
    }
    if (product.Type == StoreProductType::Offer) {
        // Offers have nothing to grant yet, so taking their price would charge for nothing.
        Engine::Log::Warning("Store: offer '" + product.Id + "' grants nothing; nothing was charged");
        return;
    }
    if (product.DailyDealId && DailyDealsManager::Instance() != nullptr)
        DailyDealsManager::Instance()->OnDailyDealPurchased(*product.DailyDealId);
    switch (product.Type) {
    case StoreProductType::Gold:
    case StoreProductType::Gem:
        ShowPopUp(PurchaseSuccessText, true);
        if (currency != nullptr)
            currency->ModifyCurrency(product.Type == StoreProductType::Gold ? "gold" : "gem", product.Amount, false);
        break;
    case StoreProductType::Character:
        ShowPopUp(PurchaseSuccessText, true);
        if (auto* characters = CharacterSystem::Instance(); characters != nullptr && product.SubType)
            characters->GainCharacterCard(*product.SubType, product.Amount);
        break;
    case StoreProductType::Chest:
        OpenPurchasedChest(product);
        break;
    case StoreProductType::Offer:
        break;
    }
    if (product.PriceType != StorePriceType::Free && currency != nullptr)
        currency->ModifyCurrency(product.PriceCurrencyId(), -product.PriceAmount, false);
}

void StoreSystem::OpenPurchasedChest(const StoreData& data) {
    ChestManager* chests = ChestManager::Instance();
    if (chests == nullptr) {
        Engine::Log::Error("Store: no chest manager to open the bought chest '" + data.Id + "'");
        return;
    }
    ChestData chest;
    chest.id = Engine::Guid::NewGuid().ToString();
    chest.notificationId = -1;
    chest.chestId = data.Id;
    chest.unlockTime = Engine::DateTime::UtcNow().AddMinutes(-1);
    chest.rewardDatas = std::nullopt;
    // Case-sensitive, and Rare when neither word is there.
    if (data.Id.find("small") != std::string::npos)
        chest.type = ChestType::Small;
    else if (data.Id.find("medium") != std::string::npos)
        chest.type = ChestType::Medium;
    else
        chest.type = ChestType::Rare;
    const std::vector<RewardData> rewards = chests->GenerateChestRewards(chest.type, false);
    chests->ClaimPurchasedChestRewards(chest, rewards);
    lastOpenedChest = chest;
    lastChestRewards = rewards;
    if (auto* windows = TovaneServices::WindowService())
        if (auto* window = windows->Create<ClaimRewardWindow>(ClaimRewardWindow::WindowId, nullptr, false)) {
            window->Show();
            window->Init(&*lastOpenedChest, &lastChestRewards);
        }
}

} // namespace Quellor::Game
