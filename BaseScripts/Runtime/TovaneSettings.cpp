#include "BaseScripts/Runtime/TovaneSettings.h"
#include "engine/platform/AssetFiles.h"

#include <functional>

#include "BaseScripts/Runtime/Utilities/ReadSettings.h"
#include "engine/core/Log.h"

namespace Tovane::BaseServices {

namespace {

using Loader = std::function<bool(const Engine::Json&, const std::string&, std::string&)>;

// One asset, all or nothing: `load` fills a fresh record that is kept only on success; else the
// error line says that `fallsBack` (those its settings were for) uses the defaults.
bool LoadAsset(const std::string& path, const std::string& fallsBack, const Loader& load) {
    std::string error;
    try {
        const Engine::Json json = Engine::AssetFiles::ReadJson(path);
        if (load(json, path, error)) return true;
    } catch (const Engine::AssetError& e) {
        error = e.what();
    }
    Engine::Log::Error("Settings asset refused: " + error + "; " + fallsBack + " uses its default settings");
    return false;
}

template <class T, class F>
Loader Into(T& target, F loadFunction) {
    return [&target, loadFunction](const Engine::Json& json, const std::string& file, std::string& error) {
        return loadFunction(json, file, target, error);
    };
}

// The locator's own asset: where each service's asset is, and the debugLog switch.
struct Paths {
    std::string camera, audio, scene, window, level, currency, pool, uiAnimation;
    bool debugLog = true;
};

bool LoadPaths(const Engine::Json& json, const std::string& file, Paths& out, std::string& error) {
    return Utilities::ReadSettings(json, file, out, error, [](Engine::AssetReader& reader, Paths& paths) {
        reader.Optional("cameraServiceSettings", paths.camera);
        reader.Optional("audioServiceSettings", paths.audio);
        reader.Optional("sceneServiceSettings", paths.scene);
        reader.Optional("windowServiceSettings", paths.window);
        reader.Optional("levelServiceSettings", paths.level);
        reader.Optional("currencyServiceSettings", paths.currency);
        reader.Optional("poolServiceSettings", paths.pool);
        reader.Optional("uiAnimationServiceSettings", paths.uiAnimation);
        reader.Optional("debugLog", paths.debugLog);
    });
}

} // namespace

std::shared_ptr<TovaneSettings> LoadTovaneSettings(const std::string& relativePath,
                                                   const LevelServices::LevelConfigResolver& resolveLevel) {
    auto settings = std::make_shared<TovaneSettings>();
    Paths paths;
    if (!LoadAsset(relativePath, "every service", Into(paths, LoadPaths))) return settings;
    settings->debugLog = paths.debugLog;

    auto loadLevels = [&resolveLevel](const Engine::Json& json, const std::string& file,
                                      LevelServices::LevelServiceSettings& out, std::string& error) {
        return LevelServices::LoadLevelServiceSettings(json, file, out, error, resolveLevel);
    };
    const std::pair<const std::string*, std::pair<std::string, Loader>> assets[] = {
        {&paths.camera, {"the camera service", Into(settings->cameraServiceSettings, CameraServices::LoadCameraServiceSettings)}},
        {&paths.audio, {"the audio service", Into(settings->audioServiceSettings, Audio::LoadAudioServiceSettings)}},
        {&paths.scene, {"the scene service", Into(settings->sceneServiceSettings, SceneServices::LoadSceneServiceSettings)}},
        {&paths.window, {"the window service", Into(settings->windowServiceSettings, Windows::LoadWindowServiceSettings)}},
        {&paths.level, {"the level service", Into(settings->levelServiceSettings, loadLevels)}},
        {&paths.currency,
         {"the currency service", Into(settings->currencyServiceSettings, CurrencyServices::LoadCurrencyServiceSettings)}},
        {&paths.pool, {"the pool service", Into(settings->poolServiceSettings, PoolServices::LoadPoolServiceSettings)}},
        {&paths.uiAnimation,
         {"the UI animation service", Into(settings->uiAnimationServiceSettings, UIAnimator::LoadUIAnimationServiceSettings)}},
    };
    for (const auto& [path, asset] : assets)
        if (!path->empty()) LoadAsset(*path, asset.first, asset.second);
    return settings;
}

} // namespace Tovane::BaseServices
