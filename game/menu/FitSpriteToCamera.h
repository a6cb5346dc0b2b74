#pragma once
// Scales its object's sprite to fill the main camera's orthographic view: across its height on a
// handheld, across its width on a desktop. It fits once, a frame after it starts, when the view
// has its final size.
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Camera;
class SpriteRenderer;
} // namespace Engine

namespace Quellor::Game {

class FitSpriteToCamera : public Engine::Component {
public:
    // Does nothing without a camera, a renderer or its sprite. Otherwise measures the sprite at
    // scale 1 and scales the renderer's object uniformly in x and y (z stays 1) so that its
    // height (fitVertical) or width spans the view; a sprite of no height or width keeps scale 1.
    static void Fit(const Engine::Camera* cam, Engine::SpriteRenderer* sr, bool fitVertical);

    void Start() override;

private:
    Engine::Task<void> FitNextFrame();
};

} // namespace Quellor::Game
