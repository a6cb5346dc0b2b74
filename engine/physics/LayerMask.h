#pragma once
// Layers 0-31 as bits of a mask, and the names the game gives them ("Default" is 0 and "UI" is 5
// from the start). Queries take a mask; a game object's `layer` picks its bit.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // True when `layer` (0-31) is in `mask`; layers outside 0-31 are in no mask.
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }

    // The mask of the named layers. An unknown name adds no bit and is logged once.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    // The layer with that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // Names a layer (0-31); an empty name clears it. Other indices are refused with a log line.
    static void SetLayerName(int layer, std::string name);
};

} // namespace Engine
