#pragma once
// The look of a store product: its picture, card background, card template and theme colour.
// The first configuration of a type gives the card template of every card of that type.
#include <string>

#include "engine/core/Math.h"
#include "game/mainmenu/StoreProductType.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class StoreConfig {
public:
    StoreProductType Type = StoreProductType::Chest;
    std::string Id;
    std::string Icon;
    std::string Background;
    // The name of the StoreCard template spawned for products of this type.
    std::string cardTemplate;
    Engine::Color ThemeColor{1, 1, 1, 1};

    static void Load(Engine::AssetReader& reader, StoreConfig& out);
};

} // namespace Quellor::Game
