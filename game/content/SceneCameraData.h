#pragma once
// Where a scene's camera stands and what it looks at: content, so the framing of the board can be
// tuned for the screen without touching code.
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct SceneCameraData {
    Engine::Vector3 position;
    Engine::Vector3 lookAt;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;

    // Reads {"position": {"x", "y", "z"}, "lookAt": {...}, "fieldOfView"}; a field of view outside
    // 1..179 degrees, or a camera standing on the point it looks at, is refused.
    static void Load(Engine::AssetReader& reader, SceneCameraData& out);
    // The asset's camera, or `fallback` after one log line naming what is wrong.
    static SceneCameraData LoadAsset(const std::string& asset, const SceneCameraData& fallback);
};

} // namespace Quellor::Game
