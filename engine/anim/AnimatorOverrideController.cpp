#include "engine/anim/AnimatorOverrideController.h"

#include <utility>

namespace Engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> baseController,
                                                       std::string controllerName)
    : RuntimeAnimatorController(std::move(controllerName)), runtimeAnimatorController(std::move(baseController)) {}

const RuntimeAnimatorController* AnimatorOverrideController::Layout() const {
    return runtimeAnimatorController ? runtimeAnimatorController->Layout() : nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
    if (state.clip) {
        auto it = overrides.find(state.clip->name);
        if (it != overrides.end() && it->second) return it->second;
    }
    return runtimeAnimatorController ? runtimeAnimatorController->ClipOf(state) : state.clip;
}

} // namespace Engine
