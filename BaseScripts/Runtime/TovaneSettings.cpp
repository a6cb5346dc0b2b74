#include "BaseScripts/Runtime/TovaneSettings.h"

#include <functional>

#include "BaseScripts/Runtime/Utilities/SettingsReader.h"
#include "engine/core/Log.h"

namespace Tovane::BaseServices {

namespace {

using Loader = std::function<bool(const Engine::Json&, const std::string&, std::string&)>;

// One service's asset, all or nothing: `load` fills a fresh record that is kept only on success.
void LoadServiceAsset(const std::string& path, const std::string& service, const Loader& load) {
    std::string error;
    try {
        const Engine::Json json = Utilities::SettingsReader::ReadAssetFile(path);
        if (load(json, path, error)) return;
    } catch (const Utilities::SettingsError& e) {
        error = e.what();
    }
    Engine::Log::Error("Settings asset refused: " + error + "; the " + service + " uses its default settings");
}

template <class T, class F>
Loader Into(T& target, F loadFunction) {
    return [&target, loadFunction](const Engine::Json& json, const std::string& file, std::string& error) {
        T loaded;
        if (!loadFunction(json, file, loaded, error)) return false;
        target = std::move(loaded);
        return true;
    };
}

} // namespace

std::shared_ptr<TovaneSettings> LoadTovaneSettings(const std::string& relativePath,
                                                   const LevelServices::LevelConfigResolver& resolveLevel) {
    auto settings = std::make_shared<TovaneSettings>();
    struct Paths {
        std::string camera, audio, scene, window, level, currency, pool, uiAnimation;
    } paths;
    try {
        const Engine::Json json = Utilities::SettingsReader::ReadAssetFile(relativePath);
        Utilities::SettingsReader reader(json, relativePath);
        bool debugLog = true;
        reader.Read("cameraServiceSettings", paths.camera);
        reader.Read("audioServiceSettings", paths.audio);
        reader.Read("sceneServiceSettings", paths.scene);
        reader.Read("windowServiceSettings", paths.window);
        reader.Read("levelServiceSettings", paths.level);
        reader.Read("currencyServiceSettings", paths.currency);
        reader.Read("poolServiceSettings", paths.pool);
        reader.Read("uiAnimationServiceSettings", paths.uiAnimation);
        reader.Read("debugLog", debugLog);
        reader.Finish();
        settings->debugLog = debugLog;
    } catch (const Utilities::SettingsError& e) {
        Engine::Log::Error(std::string("Settings asset refused: ") + e.what() + "; every service uses its default settings");
        return settings;
    }

    auto loadLevels = [&resolveLevel](const Engine::Json& json, const std::string& file,
                                      LevelServices::LevelServiceSettings& out, std::string& error) {
        return LevelServices::LoadLevelServiceSettings(json, file, out, error, resolveLevel);
    };
    const std::pair<const std::string*, std::pair<std::string, Loader>> assets[] = {
        {&paths.camera, {"camera service", Into(settings->cameraServiceSettings, CameraServices::LoadCameraServiceSettings)}},
        {&paths.audio, {"audio service", Into(settings->audioServiceSettings, Audio::LoadAudioServiceSettings)}},
        {&paths.scene, {"scene service", Into(settings->sceneServiceSettings, SceneServices::LoadSceneServiceSettings)}},
        {&paths.window, {"window service", Into(settings->windowServiceSettings, Windows::LoadWindowServiceSettings)}},
        {&paths.level, {"level service", Into(settings->levelServiceSettings, loadLevels)}},
        {&paths.currency,
         {"currency service", Into(settings->currencyServiceSettings, CurrencyServices::LoadCurrencyServiceSettings)}},
        {&paths.pool, {"pool service", Into(settings->poolServiceSettings, PoolServices::LoadPoolServiceSettings)}},
        {&paths.uiAnimation,
         {"UI animation service", Into(settings->uiAnimationServiceSettings, UIAnimator::LoadUIAnimationServiceSettings)}},
    };
    for (const auto& [path, asset] : assets)
        if (!path->empty()) LoadServiceAsset(*path, asset.first, asset.second);
    return settings;
}

} // namespace Tovane::BaseServices
