#pragma once
// The saved hero collection ("character_system"): unspent cards and level per hero id, and the
// heroes won whose card the player has not opened yet.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "engine/json/OrderedMap.h"

namespace Quellor::Game {

class CharacterSystemEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<CharacterSystemEntity> {
public:
    static constexpr const char* Key = "character_system";

    Engine::OrderedMap<std::string, int> characterCardCounts;
    Engine::OrderedMap<std::string, int> characterLevels;
    std::vector<std::string> newUnlockedCharacterIds;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("characterCardCounts", characterCardCounts);
        v("characterLevels", characterLevels);
        v("newUnlockedCharacterIds", newUnlockedCharacterIds);
    }
};

} // namespace Quellor::Game
