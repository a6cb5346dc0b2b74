/*
 * Reads a camera's placement and field of view from an asset, falling back to the caller's camera
 * when reading or validation throws.
 */
#include "game/content/SceneCameraData.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "engine/platform/AssetFiles.h"

namespace Quellor::Game {

void SceneCameraData::Load(Engine::AssetReader& reader, SceneCameraData& out) {
    reader.Required("position", out.position);
    reader.Required("lookAt", out.lookAt);
    // Points closer than 0.001 units give no usable viewing direction.
    if (Engine::Vector3::Distance(out.position, out.lookAt) < 1e-3f) reader.Fail("lookAt", "is where the camera stands");
    // Set before the optional read, so a reused object does not keep an earlier field of view.
    out.fieldOfView = 60.0f;
    reader.OptionalInRange("fieldOfView", out.fieldOfView, 1.0f, 179.0f);
    reader.Finish();
}

SceneCameraData SceneCameraData::LoadAsset(const std::string& asset, const SceneCameraData& fallback) {
    try {
        Engine::Json document = Engine::AssetFiles::ReadJson(asset);
        Engine::AssetReader reader(document, asset);
        // Filled locally, so a load that fails halfway never leaks partial values into the result.
        SceneCameraData camera;
        Load(reader, camera);
        return camera;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Camera asset refused, using the built-in camera: ") + error.what());
    }
    return fallback;
}

} // namespace Quellor::Game
