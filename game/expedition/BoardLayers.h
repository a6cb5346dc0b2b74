#pragma once
// The physics layers the board's touches are cast against: the ground under the board and the
// herbs that grow beside it (the characters' layer is the character templates' own).
namespace Quellor::Game {

class BoardLayers {
public:
    static constexpr const char* GroundLayerName = "Ground";
    static constexpr const char* IngredientLayerName = "Ingredient";
    static constexpr int DefaultGroundLayer = 9;
    static constexpr int DefaultIngredientLayer = 10;

    // Each named on first use.
    static int Ground();
    static int Ingredient();
};

} // namespace Quellor::Game
