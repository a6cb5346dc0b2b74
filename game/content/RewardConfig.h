#pragma once
// How one reward id looks and, for a chest, how long it stays locked: the title and pictures of
// its cards, the card templates, and the chest's unlock time in minutes.
#include <string>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class RewardConfig {
public:
    // A chest configuration's id contains "chest"; "small", "medium" or "rare" in it sets its type.
    std::string Id;
    std::string Title;
    std::string Icon;       // sprite name
    std::string Background; // sprite name
    float UnlockTime = 0.0f; // minutes, chests only
    std::string cardTemplate;      // template of the claim window's large card
    std::string smallCardTemplate; // template of the run's end-screen card

    static void Load(Engine::AssetReader& reader, RewardConfig& out);
};

} // namespace Quellor::Game
