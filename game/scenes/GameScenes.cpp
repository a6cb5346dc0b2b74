#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/BaseScene.h"

namespace Quellor::Game {

void GameScenes::RegisterAll() { Engine::SceneManager::Register(BaseSceneIndex, "Base", BuildBaseScene); }

} // namespace Quellor::Game
