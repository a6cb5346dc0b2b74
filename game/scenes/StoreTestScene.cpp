/*
 * Puts the store screen on a canvas of its own. Registration adds the store's templates along with
 * the scene, so building the scene again does not register them twice. Build makes the canvas and
 * leaves its content to BuildStoreScreen.
 */
#include "game/scenes/StoreTestScene.h"

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/StoreScreenBuilder.h"

namespace Quellor::Game {

void StoreTestScene::Register() {
    Engine::SceneManager::Register(BuildIndex, SceneName, Build);
    StoreScreenBuilder::RegisterTemplates();
}

void StoreTestScene::Build(Engine::Scene&) {
    auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("StoreCanvas");
    canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 10;
    canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {540.0f, 960.0f};
    BuildStoreScreen(canvasObject.transform());
}

} // namespace Quellor::Game
