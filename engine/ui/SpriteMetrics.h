#pragma once
// Native sizes of sprites by name, in pixels. The renderer registers a provider once it knows
// its textures; headless there is none and every size is unknown.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class SpriteMetrics {
public:
    using Provider = std::function<std::optional<Vector2>(const std::string& sprite)>;
    static void SetProvider(Provider provider);
    // Unknown for an empty name, without a provider, or when the provider does not know it.
    static std::optional<Vector2> Size(const std::string& sprite);
};

} // namespace Engine
