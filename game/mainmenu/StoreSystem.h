#pragma once
// The menu store's catalogue and its purchase: the price is tested against the player's gold or
// gems, a daily deal is marked bought, the product is granted (currency, hero cards, or a chest
// opened at once) and then the price is taken. Prices are in-game currencies only. The instance
// is set when the component is created.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "game/mainmenu/StoreDatas.h"
#include "game/progression/ChestData.h"

namespace Engine {
class Transform;
}

namespace Quellor::Game {

class FeedbackPopUp;

class StoreSystem : public Engine::SingletonComponent<StoreSystem> {
public:
    static constexpr const char* PurchaseSuccessText = "Purchase Success!";
    static constexpr const char* NotEnoughText = "Not enough {0}";
    static constexpr float PopUpSeconds = 3.0f;

    // Set by the scene builder.
    const StoreDatas* datas = nullptr;
    Engine::PrefabRef feedbackPopUpTemplate;

    const Engine::PrefabRef& FeedbackPopUpTemplate() const { return feedbackPopUpTemplate; }
    const StoreDatas* GetStoreDatas() const { return datas; }
    // The first configuration with that type / that exact id; null when none.
    const StoreConfig* GetStoreConfigByType(StoreProductType type) const;
    const StoreConfig* GetStoreConfigById(const std::string& instanceId) const;
    // Chests, then gold packs, then gem packs, each list in order; offers are not part of it.
    std::vector<const StoreData*> GetAllStoreData() const;
    std::vector<const StoreData*> GetStoreDataByType(StoreProductType type) const;
    std::vector<const StoreData*> GetStoreDataById(const std::string& id) const;
    std::vector<StoreData> GetOfferDatas() const;

    // The purchase. A product the player cannot pay for is refused with a message, the store
    // moves to the section of the missing currency and shakes its cards; nothing is granted or
    // taken then.
    void ProcessStoreData(const StoreData& data);

    // The last chest bought and what it paid, as the claim window presents them.
    const std::optional<ChestData>& LastPurchasedChest() const { return lastOpenedChest; }
    const std::vector<RewardData>& LastPurchasedChestRewards() const { return lastChestRewards; }

private:
    void ShowPopUp(const std::string& text, bool isSuccess);
    void OpenPurchasedChest(const StoreData& data);

    std::optional<ChestData> lastOpenedChest;
    std::vector<RewardData> lastChestRewards;
};

} // namespace Quellor::Game
