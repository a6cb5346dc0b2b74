#pragma once
// The tweens the window animations are made of: the canvas group's alpha, the rectangle's scale
// and the world position, each starting from its given value at once.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Transform;
} // namespace Engine

namespace Tovane::BaseServices::Windows::WindowAnimationTweens {

Engine::Tween Alpha(Engine::CanvasGroup& group, float from, float to, float duration);
Engine::Tween ScaleXY(Engine::Transform& transform, Engine::Vector2 from, Engine::Vector2 to, float duration);
Engine::Tween Move(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to, float duration);

} // namespace Tovane::BaseServices::Windows::WindowAnimationTweens
