#include "game/menu/LookAtCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace Quellor::Game {

void LookAtCamera::Start() {
    if (Engine::Camera* main = Engine::Camera::main()) cam = &main->transform();
}

void LookAtCamera::Update() {
    Engine::Transform* target = cam.Get();
    if (target == nullptr) return;
    transform().LookAt(target->position());
    if (flip) transform().Rotate({0, 180, 0});
}

} // namespace Quellor::Game
