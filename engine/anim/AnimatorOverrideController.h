#pragma once
// Plays a base controller's states with some clips replaced, keyed by the original clip's name
// (`overrides["attack"] = knightAttack`): one base per character kind, one override per model
// to give its attack and ability clips their own lengths and event times.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ClipOverrides.h"
#include "engine/anim/RuntimeAnimatorController.h"

namespace Engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> baseController = nullptr,
                                        std::string controllerName = {});

    // The controller whose layout is played; may itself be an override (the chain must not loop).
    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    // Original clip name -> the clip played instead. A null entry keeps the original.
    ClipOverrides overrides;

    const RuntimeAnimatorController* Layout() const override;
    std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const override;

private:
    // The layout is the base's; states added here would never play.
    using RuntimeAnimatorController::AddParameter;
    using RuntimeAnimatorController::AddState;
    using RuntimeAnimatorController::AddTransition;
    using RuntimeAnimatorController::SetDefaultState;

    // What `overrides` gave for each original clip asked about (null: none), until it changes.
    // Keyed by the original clip, whose name does not change once it plays; the originals are held,
    // so a clip made at a freed one's address is not taken for it.
    mutable std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>> found;
    mutable std::uint64_t foundVersion = 0;
};

} // namespace Engine
