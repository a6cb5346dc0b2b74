#include "game/scenes/BaseScene.h"

#include "engine/ui/EventSystem.h"

namespace Quellor::Game {

void BaseSceneStartLog::Start() { Engine::Log::Info("Base scene started"); }

void BuildBaseScene(Engine::Scene&) {
    auto& root = Engine::GameObject::Create("Base");
    root.AddComponent<BaseSceneStartLog>();
    Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
}

} // namespace Quellor::Game
