#pragma once
// Everything one fly-to-target burst is started with.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "BaseScripts/Runtime/UIAnimationService/DestinationActionData.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Tovane::BaseServices::UIAnimator {

struct DestinationActionProperties {
    // World positions of the canvas: screen pixels for a screen-space canvas.
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    // A template whose root carries a UIParticle; null: the settings' default.
    Engine::PrefabRef prefab;
    // Empty keeps the template's sprite.
    std::string sprite;
    Engine::Handle<Engine::RectTransform> parent;
    int particleCount = 0;
    // None: the settings' default.
    std::optional<DestinationActionData> destinationActionData;
    std::function<void()> onSpawn;
    std::function<void()> onReceivedItem;
    std::function<void()> onCompleted;
};

} // namespace Tovane::BaseServices::UIAnimator
