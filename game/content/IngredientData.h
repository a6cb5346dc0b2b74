#pragma once
// One ingredient kind: a herb that grows on the board in a run and goes into potions.
#include <string>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class IngredientData {
public:
    std::string IngredientName;
    std::string IngredientId;
    std::string Description; // for the authoring tools; the game does not read it
    std::string Icon;        // sprite name
    std::string IngredientTemplate; // the herb's template on the board

    static void Load(Engine::AssetReader& reader, IngredientData& out);
};

} // namespace Quellor::Game
