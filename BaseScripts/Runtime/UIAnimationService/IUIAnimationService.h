#pragma once
// Fly-to-target bursts of pooled UI particles: a start point, an end point (a currency bar, a
// counter), a report per arrival and one when the last particle arrives. Bursts run side by side
// in the physics step, whatever scene is loaded.
#include <functional>
#include <memory>
#include <string>

#include "BaseScripts/Runtime/UIAnimationService/DestinationActionProperties.h"
#include "BaseScripts/Runtime/UIAnimationService/UIAnimationServiceSettings.h"

namespace Tovane::BaseServices::UIAnimator {

class IUIAnimationService {
public:
    virtual ~IUIAnimationService() = default;

    virtual UIAnimationServiceSettings* Settings() const = 0;
    // Starts a burst at the next physics step; a missing template or style takes the settings'.
    // `onReceivedItem` runs once per particle and `onCompleted` once, with the last arrival, even
    // when the burst has to end early; a burst of no particles calls neither.
    virtual void AddNewDestinationAction(const DestinationActionProperties& properties) = 0;
    virtual void AddNewDestinationAction(Engine::Vector3 startPos, Engine::Vector3 endPos, std::string sprite,
                                         Engine::RectTransform* parent, int particleCount,
                                         std::optional<DestinationActionData> data, Engine::PrefabRef prefab,
                                         std::function<void()> onSpawn, std::function<void()> onReceivedItem,
                                         std::function<void()> onCompleted) = 0;
};

} // namespace Tovane::BaseServices::UIAnimator
