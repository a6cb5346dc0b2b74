/*
 * Stands between the saved list of unlocked ids and the catalogue. Start prepares the save entity,
 * seeds an empty list and schedules an unlock pass; each feature unlock schedules another. Draws
 * take their ids from DrawablePool, which rereads the list and leaves out what the catalogue
 * cannot resolve, so a drawn index leads to a real item. The entity is edited in place, and an
 * edit is handed to the save service only by Save.
 */
#include "game/expedition/ItemSystem.h"

#include <algorithm>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tasks/Awaitables.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

constexpr int UnlockPassDelayFrames = 5;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void ItemSystem::OnDestroy() {
    SingletonComponent::OnDestroy();
    Engine::ProviderSlot<IItemCatalogue>::Withdraw(*this);
}

void ItemSystem::Start() {
    SingletonComponent::Start();
    Engine::ProviderSlot<IItemCatalogue>::Provide(*this, *this);
    if (auto* save = TovaneServices::SaveService()) save->CreateTypeData<ItemSystemEntity>(ItemSystemEntity::Key);
    ItemSystemEntity& entity = Entity();
    // An empty list is taken as a player without a pool yet, so the starting items are not added
    // again on later starts.
    if (entity.unlockedItemIds.empty() && ItemDatas != nullptr) {
        for (const ItemData* item : ItemDatas->StartingItems)
            if (item != nullptr) entity.unlockedItemIds.push_back(item->id);
        Save();
    }
    UnlockPass().Forget(*this);
    if (FeatureSystem* features = FeatureSystem::Instance())
        featureUnlockedSubscription =
            features->OnFeatureUnlocked.Subscribe([this](const FeatureConfig*) { UnlockPass().Forget(*this); });
}

ItemSystemEntity& ItemSystem::Entity() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<ItemSystemEntity>()) return *entity;
    return standIn;
}

void ItemSystem::Save() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<ItemSystemEntity>()) save->SetTypeData(entity);
}

Engine::Task<void> ItemSystem::UnlockPass() {
    co_await Engine::DelayFrame(UnlockPassDelayFrames);
    AddUnlockedItems();
}

// Scans the whole unlock table on every pass, so levels gained between passes are caught up: at
// level 5, entries for 3 and 5 are added and one for 8 waits. Ids already held are skipped, which
// makes repeated passes harmless. If the level system is absent, the pass adds nothing.
void ItemSystem::AddUnlockedItems() {
    PlayerLevelSystem* levels = PlayerLevelSystem::Instance();
    if (ItemDatas == nullptr || levels == nullptr) return;
    const int level = levels->GetCurrentPlayerLevel();
    ItemSystemEntity& entity = Entity();
    bool added = false;
    for (const ItemDatas::ItemUnlockLevel& unlock : ItemDatas->UnlockLevels) {
        if (unlock.Item == nullptr || level < unlock.UnlockLevel || Contains(entity.unlockedItemIds, unlock.Item->id))
            continue;
        entity.unlockedItemIds.push_back(unlock.Item->id);
        added = true;
    }
    if (added) Save();
}

const ItemData* ItemSystem::GetItemDataById(std::string_view id) const {
    return ItemDatas == nullptr ? nullptr : ItemDatas->FindById(id);
}

std::vector<std::string> ItemSystem::DrawablePool() {
    std::vector<std::string> pool;
    for (const std::string& id : Entity().unlockedItemIds) {
        if (GetItemDataById(id) != nullptr) {
            pool.push_back(id);
        } else if (reportedUnknownIds.insert(id).second) {
            Engine::Log::Warning("item_system: the unlocked item '" + id +
                                 "' is not in the catalogue; it is left out of draws");
        }
    }
    return pool;
}

const ItemData* ItemSystem::GetRandomItem() {
    const std::vector<std::string> pool = DrawablePool();
    if (pool.empty()) return nullptr;
    // The upper bound is exclusive: a pool of 4 gives an index from 0 to 3.
    const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
    return GetItemDataById(pool[static_cast<std::size_t>(index)]);
}

std::optional<std::vector<const ItemData*>> ItemSystem::GetRandomItem(int count) {
    std::vector<std::string> pool = DrawablePool();
    // The size check applies with duplicates allowed too, so 4 items from a pool of 3 give
    // nullopt. A count of 0 gives an empty list instead.
    if (count < 0 || static_cast<int>(pool.size()) < count) return std::nullopt;
    std::vector<const ItemData*> items;
    if (allowDuplicates) {
        for (int i = 0; i < count; ++i) items.push_back(GetRandomItem());
        return items;
    }
    // Draws without putting back: from A, B, C, index 1 takes B and leaves A, C for the next draw.
    // The results differ as long as the pool lists each id once.
    for (int i = 0; i < count; ++i) {
        const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
        items.push_back(GetItemDataById(pool[static_cast<std::size_t>(index)]));
        pool.erase(pool.begin() + index);
    }
    return items;
}

// The id is not checked against the catalogue; an unknown one is saved but stays out of the draws.
void ItemSystem::UnlockItem(const std::string& id) {
    ItemSystemEntity& entity = Entity();
    if (!Contains(entity.unlockedItemIds, id)) entity.unlockedItemIds.push_back(id);
    Save();
}

// The item keeps its own id and roles, so a later look-up by that id still finds the original
// entry. A second reforge again excludes the original id, not the item whose looks it has taken
// on.
void ItemSystem::ReforgeItem(ItemData& item) {
    if (ItemDatas == nullptr) return;
    std::vector<const ItemData*> others;
    for (const auto& candidate : ItemDatas->Items)
        if (candidate->id != item.id) others.push_back(candidate.get());
    if (others.empty()) return;
    const ItemData& drawn =
        *others[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(others.size())))];
    item.description = drawn.description;
    item.name = drawn.name;
    item.icon = drawn.icon;
    item.statModifiers = drawn.statModifiers;
}

} // namespace Quellor::Game
