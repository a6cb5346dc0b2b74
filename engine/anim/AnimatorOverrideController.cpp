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
        if (foundVersion != overrides.Version()) {
            found.clear();
            foundVersion = overrides.Version();
        }
        const std::shared_ptr<AnimationClip>* replacing = nullptr;
        for (const auto& [original, replacement] : found)
            if (original == state.clip) {
                replacing = &replacement;
                break;
            }
        if (replacing == nullptr) {
            auto it = overrides.find(state.clip->name);
            found.emplace_back(state.clip, it != overrides.end() ? it->second : nullptr);
            replacing = &found.back().second;
        }
        if (*replacing) return *replacing;
    }
    return runtimeAnimatorController ? runtimeAnimatorController->ClipOf(state) : state.clip;
}

} // namespace Engine
