#pragma once
// Reads the in-run tutorials (ids, indexes, speaker pictures and dialog pages) from their config
// asset, in the scheduler's order.
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class BaseGameTutorial;

class GameTutorialAssets {
public:
    static constexpr const char* AssetPath = "tutorials/GameTutorials.json";

    static std::vector<std::shared_ptr<const BaseGameTutorial>> Load(Engine::AssetReader& reader);
    // A refused asset is logged and gives no tutorials: the battle runs untaught.
    static std::vector<std::shared_ptr<const BaseGameTutorial>> LoadAsset(const std::string& asset = AssetPath);
};

} // namespace Quellor::Game
