#include "game/battle/AnimationClipLookup.h"

namespace Quellor::Game {

std::shared_ptr<Engine::AnimationClip> AnimationClipLookup::Find(const Engine::RuntimeAnimatorController* controller,
                                                                 const Engine::AnimatorOverrideController* overrideController,
                                                                 const std::string& stateName, ClipPairs& overrides) {
    if (overrideController != nullptr) {
        overrides.clear();
        const Engine::RuntimeAnimatorController* base = overrideController->Layout();
        if (base == nullptr) return nullptr;
        for (const auto& original : base->animationClips()) {
            if (!original) continue;
            auto found = overrideController->overrides.find(original->name);
            overrides.emplace_back(original, found != overrideController->overrides.end() ? found->second : nullptr);
        }
        for (const auto& [original, replacing] : overrides) {
            if (original->name == stateName) return replacing;
        }
        return nullptr;
    }
    if (controller == nullptr) return nullptr;
    for (const auto& clip : controller->animationClips()) {
        if (clip && clip->name == stateName) return clip;
    }
    return nullptr;
}

} // namespace Quellor::Game
