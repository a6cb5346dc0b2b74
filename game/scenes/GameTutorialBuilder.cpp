/*
 * Sets up the objects the tutorials need while the scene is being built. A button registry already
 * in the scene is reused, so buttons and tutorials share one, and it gets the tap hand either way.
 * The scheduler is made anew on each call.
 */
#include "game/scenes/GameTutorialBuilder.h"

#include "engine/core/Core.h"
#include "game/menu/ButtonManager.h"
#include "game/menu/TapTutorialHandPrefab.h"
#include "game/tutorials/BaseGameTutorial.h"
#include "game/tutorials/GameTutorialAssets.h"
#include "game/tutorials/GameTutorialManager.h"

namespace Quellor::Game {

GameTutorialManager& GameTutorialBuilder::Build() {
    ButtonManager* buttons = Engine::FindObjectOfType<ButtonManager>();
    if (buttons == nullptr) buttons = &Engine::GameObject::Create("ButtonManager").AddComponent<ButtonManager>();
    TapTutorialHandPrefab::AttachTo(*buttons);
    auto& manager = Engine::GameObject::Create("GameTutorialManager").AddComponent<GameTutorialManager>();
    manager.gameTutorials = GameTutorialAssets::LoadAsset();
    return manager;
}

} // namespace Quellor::Game
