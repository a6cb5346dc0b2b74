#include "BaseScripts/Runtime/WindowService/WindowAnimationTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Tovane::BaseServices::Windows::WindowAnimationTweens {

Engine::Tween Alpha(Engine::CanvasGroup& group, float from, float to, float duration) {
    return Engine::DOFade(group, to, duration).From(from);
}

Engine::Tween ScaleXY(Engine::Transform& transform, Engine::Vector2 from, Engine::Vector2 to, float duration) {
    // The depth scale stays as it is: a zero depth would make the window's rectangles impossible
    // to hit with the pointer.
    const float depth = transform.localScale().z;
    return Engine::DOScale(transform, Engine::Vector3(to.x, to.y, depth), duration)
        .From(Engine::Vector3(from.x, from.y, depth));
}

Engine::Tween Move(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to, float duration) {
    return Engine::DOMove(transform, to, duration).From(from);
}

} // namespace Tovane::BaseServices::Windows::WindowAnimationTweens
