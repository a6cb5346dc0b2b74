#pragma once
// Plays a base controller's states with some clips replaced, keyed by the original clip's name
// (`overrides["attack"] = knightAttack`): one base per character kind, one override per model
// to give its attack and ability clips their own lengths and event times.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/RuntimeAnimatorController.h"

namespace Engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> baseController = nullptr,
                                        std::string controllerName = {});

    // The controller whose layout is played; may itself be an override (the chain must not loop).
    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    // Original clip name -> the clip played instead. A null entry keeps the original.
    std::map<std::string, std::shared_ptr<AnimationClip>> overrides;

    const RuntimeAnimatorController* Layout() const override;
    std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const override;

private:
    // The layout is the base's; states added here would never play.
    using RuntimeAnimatorController::AddParameter;
    using RuntimeAnimatorController::AddState;
    using RuntimeAnimatorController::AddTransition;
    using RuntimeAnimatorController::SetDefaultState;
};

} // namespace Engine
