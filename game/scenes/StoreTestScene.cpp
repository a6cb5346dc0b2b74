#include "game/scenes/StoreTestScene.h"

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/DailyDealsManager.h"
#include "game/mainmenu/StoreController.h"
#include "game/mainmenu/StoreDatas.h"
#include "game/mainmenu/StoreScreenBuilder.h"
#include "game/mainmenu/StoreSystem.h"

namespace Quellor::Game {

void StoreTestScene::Register() {
    Engine::SceneManager::Register(BuildIndex, SceneName, Build);
    StoreScreenBuilder::RegisterTemplates();
}

void StoreTestScene::Build(Engine::Scene&) {
    auto& systems = Engine::GameObject::Create("StoreSystems");
    auto& store = systems.AddComponent<StoreSystem>();
    store.datas = &StoreDatas::Game();
    store.feedbackPopUpTemplate = Engine::Prefabs::Find(StoreScreenBuilder::FeedbackPopUpTemplate);
    systems.AddComponent<DailyDealsManager>();

    auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("StoreCanvas");
    canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 10;
    canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {540.0f, 960.0f};
    BuildStoreScreen(canvasObject.transform());
}

} // namespace Quellor::Game
