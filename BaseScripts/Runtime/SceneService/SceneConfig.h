#pragma once
// How one scene is loaded: its build index, the engine's load mode, whether all other open scenes
// (the base scene excepted) go first, and whether the transition fader plays.
#include <string>

#include "engine/core/SceneManager.h"

namespace Tovane::BaseServices::SceneServices {

struct SceneReference {
    int buildIndex = -1;
    // For logs only.
    std::string name;
};

struct SceneConfig {
    SceneReference sceneReference;
    Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Additive;
    bool removeAllOtherScenes = false;
    bool showSceneTransition = false;
};

} // namespace Tovane::BaseServices::SceneServices
