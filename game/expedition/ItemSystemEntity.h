#pragma once
// The saved item pool ("item_system"): the ids of the unlocked items, in the order they unlocked.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"

namespace Quellor::Game {

class ItemSystemEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<ItemSystemEntity> {
public:
    static constexpr const char* Key = "item_system";

    std::vector<std::string> unlockedItemIds;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("unlockedItemIds", unlockedItemIds);
    }
};

} // namespace Quellor::Game
