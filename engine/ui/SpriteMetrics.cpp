#include "engine/ui/SpriteMetrics.h"

namespace Engine {

namespace {
SpriteMetrics::Provider& Current() {
    static SpriteMetrics::Provider provider;
    return provider;
}
} // namespace

void SpriteMetrics::SetProvider(Provider provider) { Current() = std::move(provider); }

std::optional<Vector2> SpriteMetrics::Size(const std::string& sprite) {
    if (sprite.empty() || !Current()) return std::nullopt;
    auto size = Current()(sprite);
    if (size && (size->x <= 0 || size->y <= 0)) return std::nullopt;
    return size;
}

} // namespace Engine
