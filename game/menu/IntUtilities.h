#pragma once
// Whole-number helpers of the menus.
namespace Quellor::Game {

class IntUtilities {
public:
    // toMin + (toMax - toMin) * (value - fromMin) / (fromMax - fromMin), the product taken first
    // and exactly, the division truncating toward zero; a result beyond int is clamped to it.
    // Throws std::invalid_argument naming "fromMax" when the input range is empty.
    static int MapRange(int value, int fromMin, int fromMax, int toMin, int toMax);
};

} // namespace Quellor::Game
