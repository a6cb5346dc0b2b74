#pragma once
// The reveal of a collected potion: it rises out of the cauldron in a turning glow, then goes.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/ui/Image.h"

namespace Quellor::Game {

class PotionData;

class BrewedPotionController : public Engine::Component {
public:
    // Set by the scene builder.
    Engine::Handle<Engine::Transform> brewedPotionTransform;
    float raiseOffset = 150;
    Engine::Handle<Engine::Image> brewedPotionBackground;
    Engine::Handle<Engine::Image> brewedPotionIcon;

    void Reveal(const PotionData& potion);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetShown(bool shown);
    Engine::Subscription collectedSubscription;
};

} // namespace Quellor::Game
