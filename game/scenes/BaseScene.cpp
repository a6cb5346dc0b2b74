#include "game/scenes/BaseScene.h"

namespace Quellor::Game {

void BaseSceneStartLog::Start() { Engine::Log::Info("Base scene started"); }

void BuildBaseScene(Engine::Scene&) {
    auto& root = Engine::GameObject::Create("Base");
    root.AddComponent<BaseSceneStartLog>();
}

} // namespace Quellor::Game
