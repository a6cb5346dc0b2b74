#pragma once
// The saved chest slots ("chest_manager"): the chests by their key, and the index of the next
// scripted chest a new player gets.
#include <string>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "engine/json/OrderedMap.h"
#include "game/progression/ChestData.h"

namespace Quellor::Game {

class ChestManagerEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<ChestManagerEntity> {
public:
    static constexpr const char* Key = "chest_manager";

    Engine::OrderedMap<std::string, ChestData> currentChests;
    int expeditionChestIndex = 0;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("currentChests", currentChests);
        v("expeditionChestIndex", expeditionChestIndex);
    }
};

} // namespace Quellor::Game
