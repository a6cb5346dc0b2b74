#include "engine/ui/SpriteMetrics.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct ProviderSlot {
    static constexpr ContextSlot Slot = ContextSlot::SpriteMetrics;
    SpriteMetrics::Provider provider;
};
SpriteMetrics::Provider& Current() { return EngineContext::Current().Get<ProviderSlot>().provider; }
} // namespace

void SpriteMetrics::SetProvider(Provider provider) { Current() = std::move(provider); }

std::optional<Vector2> SpriteMetrics::Size(const std::string& sprite) {
    if (sprite.empty() || !Current()) return std::nullopt;
    auto size = Current()(sprite);
    if (size && (size->x <= 0 || size->y <= 0)) return std::nullopt;
    return size;
}

} // namespace Engine
