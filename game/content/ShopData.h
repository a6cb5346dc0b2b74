#pragma once
// One scripted shop step of a round: what it offers, how many offers, and whether one purchase
// ends the step.
#include "game/content/ShopType.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct ShopData {
    ShopType shopType = ShopType::CharacterShop;
    int itemCount = 0;
    bool isOneSelection = false;

    // The step offered after a round's scripted steps when the shop stays open: three heroes, refreshable.
    static ShopData FreeHeroShop() { return {ShopType::CharacterShop, 3, false}; }
    // The step shown when the round closes its shop after the scripted steps.
    static ShopData ClosedShop() { return {ShopType::None, 0, false}; }

    // Refuses a negative offer count.
    static void Load(Engine::AssetReader& reader, ShopData& out);
};

} // namespace Quellor::Game
