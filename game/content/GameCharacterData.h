#pragma once
// A board character as a small record: definition id, star level, board cell and equipped item
// ids. Runs are saved with it, rounds and monster groups script enemies with it, and the bot
// builder composes its teams with it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct GameCharacterData {
    std::string characterId;
    int starCount = 0;
    Engine::Vector3Int coordinate;
    std::vector<std::string> itemdIds;

    // The saved run's form: the cell is an object {"x", "y", "z", "magnitude"}; the cell's
    // length is written for readers of the file and ignored when read back.
    template <class V>
    void Visit(V& v) {
        v("characterId", characterId);
        v("starCount", starCount);
        v("coordinate", coordinate);
        v("itemdIds", itemdIds);
    }

    // Reads {"characterId", "starCount", "coordinate": {"x", "y", "z"}, "itemdIds"} from a config
    // asset; a star count outside 1..4 is refused. Ids are checked by the owner of the record.
    static void Load(Engine::AssetReader& reader, GameCharacterData& out);
};

} // namespace Quellor::Game
