#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/BaseScene.h"
#include "game/scenes/TestScene.h"

namespace Quellor::Game {

void GameScenes::RegisterAll() {
    Engine::SceneManager::Register(BaseSceneIndex, "Base", BuildBaseScene);
    TestScene::Register();
}

} // namespace Quellor::Game
