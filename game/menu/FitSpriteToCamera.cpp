#include "game/menu/FitSpriteToCamera.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Awaitables.h"
#include "game/menu/DeviceInfo.h"

namespace Quellor::Game {

void FitSpriteToCamera::Fit(const Engine::Camera* cam, Engine::SpriteRenderer* sr, bool fitVertical) {
    if (cam == nullptr || sr == nullptr || sr->sprite.empty()) return;
    Engine::Transform& t = sr->transform();
    t.SetLocalScale(Engine::Vector3::One());
    const Engine::SpriteRenderer::Bounds bounds = sr->bounds();
    const float extent = fitVertical ? bounds.size.y : bounds.size.x;
    // An edge-on or empty sprite would need an infinite scale.
    if (!(extent > 0.0f) || !std::isfinite(extent)) {
        Engine::Log::Warning("FitSpriteToCamera: the sprite of '" + sr->gameObject().name + "' has no " +
                             (fitVertical ? "height" : "width") + " to fit");
        return;
    }
    const float view = fitVertical ? 2.0f * cam->orthographicSize : 2.0f * cam->orthographicSize * cam->aspect();
    const float f = view / extent;
    t.SetLocalScale({f, f, 1.0f});
}

void FitSpriteToCamera::Start() { FitNextFrame().Forget(*this); }

Engine::Task<void> FitSpriteToCamera::FitNextFrame() {
    auto frame = Engine::NextFrame();
    co_await frame;
    const bool fitVertical = DeviceInfo::GetDeviceType() != DeviceInfo::QuellorDeviceType::Desktop;
    Fit(Engine::Camera::main(), GetComponent<Engine::SpriteRenderer>(), fitVertical);
}

} // namespace Quellor::Game
