#pragma once
// How the screens show one stat id: its name, description and icons (sprites named by id).
#include <string>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct StatData {
    std::string id;
    std::string name;
    std::string description;
    std::string icon;
    std::string iconBackground;

    static void Load(Engine::AssetReader& reader, StatData& out);
};

} // namespace Quellor::Game
