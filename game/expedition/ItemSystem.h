#pragma once
// The player's pool of unlocked items, saved under "item_system": it starts as the catalogue's
// starting items, grows with the player level (5 frames after start and after every feature
// unlock), answers look-ups by id and draws random unlocked items for shops and bots. The
// instance is set when the component starts.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/battle/IItemCatalogue.h"
#include "game/content/ItemDatas.h"
#include "game/expedition/ItemSystemEntity.h"

namespace Quellor::Game {

class ItemSystem : public Engine::SingletonComponent<ItemSystem, Engine::SingletonSetIn::Start>, public IItemCatalogue {
public:
    using ItemSystemEntity = Quellor::Game::ItemSystemEntity;

    // Set by the scene builder.
    const Quellor::Game::ItemDatas* ItemDatas = nullptr;
    bool allowDuplicates = false;

    // The first catalogue item with the id, or null. Callers copy it before a hero wears it.
    const ItemData* GetItemDataById(std::string_view id) const override;
    // A uniformly drawn unlocked item, or null when nothing is unlocked.
    const ItemData* GetRandomItem();
    // `count` items for a shop step (all different unless allowDuplicates), or nullopt when the
    // pool holds fewer than `count` items.
    std::optional<std::vector<const ItemData*>> GetRandomItem(int count);
    // Adds the id to the pool when it is new, and saves.
    void UnlockItem(const std::string& id);
    // Gives `item` the description, name, icon and modifiers of another catalogue item, drawn
    // uniformly among those with a different id. The catalogue itself is never changed.
    void ReforgeItem(ItemData& item);

    void Start() override;
    void OnDestroy() override;

private:
    ItemSystemEntity& Entity();
    void Save();
    // The pool's ids that the catalogue holds, in pool order. A saved id the catalogue no longer
    // holds is left out of every draw (and logged once) but kept in the save.
    std::vector<std::string> DrawablePool();
    Engine::Task<void> UnlockPass();
    void AddUnlockedItems();

    ItemSystemEntity standIn;
    std::set<std::string> reportedUnknownIds;
    Engine::Subscription featureUnlockedSubscription;
};

} // namespace Quellor::Game
