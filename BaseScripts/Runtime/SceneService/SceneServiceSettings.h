#pragma once
// Settings asset of the scene service: the named scene configs, the test-scene switch of the first
// load, and the list by which open scenes are mapped back to configs.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SceneService/SceneConfig.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::SceneServices {

class SceneServiceSettings {
public:
    bool loadTestScene = false;
    std::shared_ptr<SceneConfig> testSceneConfig;
    std::shared_ptr<SceneConfig> tovaneBaseSceneConfig;
    std::shared_ptr<SceneConfig> splashSceneConfig;
    std::shared_ptr<SceneConfig> menuSceneConfig;
    std::shared_ptr<SceneConfig> gameSceneConfig;
    std::vector<std::shared_ptr<SceneConfig>> sceneConfigs;
    float delayBeforeFirstSceneLoad = 0;

    // The reference of the first listed config with that build index, or null.
    const SceneReference* GetSceneReferenceByBuildIndex(int buildIndex) const;
};

// Reads the settings from their JSON asset. Each config is an object
// {"sceneReference": {"buildIndex": 2, "name": "Menu"}, "loadMode": "Additive" | "Single",
//  "removeAllOtherScenes": false, "showSceneTransition": false}, or null for none. On a bad value
// returns false with `error` naming the file and the field, and leaves `out` untouched.
bool LoadSceneServiceSettings(const Engine::Json& json, const std::string& file, SceneServiceSettings& out,
                              std::string& error);

} // namespace Tovane::BaseServices::SceneServices
