#include "engine/render/UnitCircle.h"

#include <array>
#include <cmath>

namespace Engine::UnitCircle {

namespace {

// The same constant as the shapes use for their angles.
constexpr float Pi = 3.14159265358979f;

std::vector<Vector2> Make(int segments, float offset) {
    std::vector<Vector2> out;
    out.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * Pi * (static_cast<float>(i) + offset) / static_cast<float>(segments);
        out.push_back({std::cos(a), std::sin(a)});
    }
    return out;
}

using Tables = std::array<std::vector<Vector2>, MaxTabledSegments + 1>;

Tables MakeAll(float offset) {
    Tables tables;
    for (int n = 3; n <= MaxTabledSegments; ++n) tables[static_cast<std::size_t>(n)] = Make(n, offset);
    return tables;
}

const std::vector<Vector2>* Lookup(int segments, const Tables& tables) {
    if (segments < 3 || segments > MaxTabledSegments) return nullptr;
    return &tables[static_cast<std::size_t>(segments)];
}

} // namespace

// Constant tables, made once on first use.
const std::vector<Vector2>* Steps(int segments) {
    static const Tables tables = MakeAll(0.0f);
    return Lookup(segments, tables);
}

const std::vector<Vector2>* Middles(int segments) {
    static const Tables tables = MakeAll(0.5f);
    return Lookup(segments, tables);
}

} // namespace Engine::UnitCircle
