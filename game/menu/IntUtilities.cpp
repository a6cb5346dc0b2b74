#include "game/menu/IntUtilities.h"

#include <limits>
#include <stdexcept>

namespace Quellor::Game {

namespace {
// Two spans of the whole int range multiply past 64 bits, so the product gets 128.
__extension__ typedef __int128 Wide;
} // namespace


int IntUtilities::MapRange(int value, int fromMin, int fromMax, int toMin, int toMax) {
    if (fromMax == fromMin) throw std::invalid_argument("Input range cannot be zero. (Parameter 'fromMax')");
    const Wide product = (static_cast<Wide>(toMax) - toMin) * (static_cast<Wide>(value) - fromMin);
    const Wide result = toMin + product / (static_cast<Wide>(fromMax) - fromMin);
    if (result > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (result < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(result);
}

} // namespace Quellor::Game
