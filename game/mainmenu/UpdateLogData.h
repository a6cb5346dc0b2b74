#pragma once
// The news asset: the entries of the news window, in display order.
#include <vector>

#include "game/mainmenu/NewsItemData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct UpdateLogData {
    std::vector<NewsItemData> newsItemDatas;

    // {"newsItemDatas": [{"title", "description", "date", "tag"?, "color"?: {"r","g","b","a"}}]}:
    // refuses an empty list, an empty title and colour components outside 0..1.
    static void Load(Engine::AssetReader& reader, UpdateLogData& out);
};

} // namespace Quellor::Game
