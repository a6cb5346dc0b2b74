#pragma once
// The saved potion state ("potion_system"): ingredients and potions owned, unlocked potions in
// unlock order, the one brew in progress with its ready time (UTC), and the potion screen's flags.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "engine/json/DateTime.h"
#include "engine/json/OrderedMap.h"

namespace Quellor::Game {

class PotionSystemEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<PotionSystemEntity> {
public:
    static constexpr const char* Key = "potion_system";

    Engine::OrderedMap<std::string, int> ingredients;
    Engine::OrderedMap<std::string, int> potions;
    std::vector<std::string> unlockedPotions;
    std::vector<std::string> selectedPotions; // kept for the save format; nothing uses it
    Engine::OrderedMap<std::string, Engine::DateTime> brewingPotions;
    bool isMenuTutorialCompleted = false;
    bool isFirstPotionCollected = false;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("ingredients", ingredients);
        v("potions", potions);
        v("unlockedPotions", unlockedPotions);
        v("selectedPotions", selectedPotions);
        v("brewingPotions", brewingPotions);
        v("isMenuTutorialCompleted", isMenuTutorialCompleted);
        v("isFirstPotionCollected", isFirstPotionCollected);
    }
};

} // namespace Quellor::Game
