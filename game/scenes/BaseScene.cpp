#include "game/scenes/BaseScene.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/ui/EventSystem.h"

namespace Quellor::Game {

void BaseSceneStartLog::Start() { Engine::Log::Info("Base scene started"); }

void BuildBaseScene(Engine::Scene&) {
    auto& root = Engine::GameObject::Create("Base");
    root.AddComponent<BaseSceneStartLog>();
    // The locator comes first: components created after it may reach its ready callback.
    Engine::GameObject::Create("TovaneServices").AddComponent<Tovane::BaseServices::TovaneServices>();
    Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
}

} // namespace Quellor::Game
