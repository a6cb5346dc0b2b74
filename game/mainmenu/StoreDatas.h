#pragma once
// The store catalogue (assets/store/StoreDatas.json): the product configurations and the products
// in four lists, chests, gold packs, gem packs and offers. Read-only once loaded.
#include <string>
#include <vector>

#include "game/mainmenu/StoreConfig.h"
#include "game/mainmenu/StoreData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class StoreDatas {
public:
    static constexpr const char* AssetPath = "store/StoreDatas.json";

    std::vector<StoreConfig> configs;
    std::vector<StoreData> chests;
    std::vector<StoreData> golds;
    std::vector<StoreData> gems;
    std::vector<StoreData> offers;

    static void Load(Engine::AssetReader& reader, StoreDatas& out);
    // The game's catalogue, read once; a refused file is logged and leaves the store empty.
    static const StoreDatas& Game();
};

} // namespace Quellor::Game
