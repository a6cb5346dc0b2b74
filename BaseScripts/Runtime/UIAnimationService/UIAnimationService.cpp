#include "BaseScripts/Runtime/UIAnimationService/UIAnimationService.h"

#include "engine/core/Time.h"

namespace Tovane::BaseServices::UIAnimator {

UIAnimationService::UIAnimationService(UIAnimationServiceSettings* s) : settings(s) {}

void UIAnimationService::AddNewDestinationAction(const DestinationActionProperties& properties) {
    DestinationActionProperties copy = properties;
    if (!copy.prefab && settings != nullptr) copy.prefab = settings->defaultUIAnimParticle;
    // A new style stands still (speed 0): such a burst ends at its first step with its reports.
    if (!copy.destinationActionData)
        copy.destinationActionData = settings != nullptr ? settings->defaultDestinationActionData : DestinationActionData{};
    destinationActions.push_back(std::make_unique<DestinationAction>(std::move(copy), pools));
}

void UIAnimationService::AddNewDestinationAction(Engine::Vector3 startPos, Engine::Vector3 endPos, std::string sprite,
                                                 Engine::RectTransform* parent, int particleCount,
                                                 std::optional<DestinationActionData> data,
                                                 Engine::PrefabRef prefab, std::function<void()> onSpawn,
                                                 std::function<void()> onReceivedItem, std::function<void()> onCompleted) {
    DestinationActionProperties properties;
    properties.startPos = startPos;
    properties.endPos = endPos;
    properties.prefab = std::move(prefab);
    properties.sprite = std::move(sprite);
    properties.parent = parent;
    properties.particleCount = particleCount;
    properties.destinationActionData = std::move(data);
    properties.onSpawn = std::move(onSpawn);
    properties.onReceivedItem = std::move(onReceivedItem);
    properties.onCompleted = std::move(onCompleted);
    AddNewDestinationAction(properties);
}

void UIAnimationService::FixedTick() {
    const float dt = Engine::Time::fixedDeltaTime();
    for (std::size_t i = 0; i < destinationActions.size(); ++i) {
        // Held by pointer: a callback that adds a burst may move the list.
        DestinationAction* action = destinationActions[i].get();
        action->Tick(dt);
        if (action->IsDone()) {
            destinationActions.erase(destinationActions.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        }
    }
}

} // namespace Tovane::BaseServices::UIAnimator
