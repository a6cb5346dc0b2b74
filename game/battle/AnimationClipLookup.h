#pragma once
// Finds an animation clip by name in an animator's controller, through the model's override
// controller when it has one: the clip that replaces the base clip of that name.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/RuntimeAnimatorController.h"

namespace Quellor::Game {

struct AnimationClipLookup {
    using ClipPairs = std::vector<std::pair<std::shared_ptr<Engine::AnimationClip>, std::shared_ptr<Engine::AnimationClip>>>;

    // With an override controller: the replacing clip of the first (base, replacing) pair whose
    // base clip is named `stateName` (null when that pair replaces nothing or no base clip has the
    // name); `overrides` is the caller's scratch list. Otherwise the controller's first clip of
    // that name, or null.
    static std::shared_ptr<Engine::AnimationClip> Find(const Engine::RuntimeAnimatorController* controller,
                                                       const Engine::AnimatorOverrideController* overrideController,
                                                       const std::string& stateName, ClipPairs& overrides);
};

} // namespace Quellor::Game
