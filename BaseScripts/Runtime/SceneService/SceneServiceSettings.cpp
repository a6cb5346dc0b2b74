#include "BaseScripts/Runtime/SceneService/SceneServiceSettings.h"

#include "BaseScripts/Runtime/Utilities/ReadSettings.h"

namespace Tovane::BaseServices::SceneServices {

namespace {

void ReadSceneConfig(Engine::AssetReader& reader, SceneConfig& config) {
    bool hasReference = reader.OptionalObject("sceneReference", [&](Engine::AssetReader& reference) {
        if (!reference.Optional("buildIndex", config.sceneReference.buildIndex)) reference.Fail("buildIndex", "is missing");
        if (config.sceneReference.buildIndex < 0) reference.Fail("buildIndex", "must not be negative");
        reference.Optional("name", config.sceneReference.name);
    });
    if (!hasReference) reader.Fail("sceneReference", "is missing");
    std::string mode;
    if (reader.Optional("loadMode", mode)) {
        if (mode == "Additive") config.loadMode = Engine::LoadSceneMode::Additive;
        else if (mode == "Single") config.loadMode = Engine::LoadSceneMode::Single;
        else reader.Fail("loadMode", "expected \"Additive\" or \"Single\"");
    }
    reader.Optional("removeAllOtherScenes", config.removeAllOtherScenes);
    reader.Optional("showSceneTransition", config.showSceneTransition);
}

} // namespace

const SceneReference* SceneServiceSettings::GetSceneReferenceByBuildIndex(int buildIndex) const {
    for (const auto& config : sceneConfigs)
        if (config && config->sceneReference.buildIndex == buildIndex) return &config->sceneReference;
    return nullptr;
}

bool LoadSceneServiceSettings(const Engine::Json& json, const std::string& file, SceneServiceSettings& out,
                              std::string& error) {
    return Utilities::ReadSettings(json, file, out, error, [&](Engine::AssetReader& reader, SceneServiceSettings& settings) {
        reader.Optional("loadTestScene", settings.loadTestScene);
        auto named = [&](std::string_view field, std::shared_ptr<SceneConfig>& slot) {
            reader.OptionalObject(field, [&](Engine::AssetReader& config) {
                slot = std::make_shared<SceneConfig>();
                ReadSceneConfig(config, *slot);
            });
        };
        named("testSceneConfig", settings.testSceneConfig);
        named("tovaneBaseSceneConfig", settings.tovaneBaseSceneConfig);
        named("splashSceneConfig", settings.splashSceneConfig);
        named("menuSceneConfig", settings.menuSceneConfig);
        named("gameSceneConfig", settings.gameSceneConfig);
        reader.OptionalObjects("sceneConfigs", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            auto config = std::make_shared<SceneConfig>();
            ReadSceneConfig(entry, *config);
            settings.sceneConfigs.push_back(std::move(config));
        });
        reader.Optional("delayBeforeFirstSceneLoad", settings.delayBeforeFirstSceneLoad);
    });
}

} // namespace Tovane::BaseServices::SceneServices
