#pragma once
// A button that stays locked, with its lock overlay shown and its engine button off, until its
// feature is unlocked; from then on it stays unlocked.
#include <vector>

#include "engine/events/Subscription.h"
#include "game/content/FeatureConfig.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class FeatureButton : public BaseButton {
public:
    // Set by the scene builder; each may be empty.
    const FeatureConfig* featureConfig = nullptr;
    Engine::Handle<Engine::GameObject> lockGroup;
    std::vector<Engine::Handle<Engine::GameObject>> hideIfFeatureLocked;

    bool IsUnlocked() const { return isUnlocked; }
    // Locks or unlocks the button from the feature system; a no-op once unlocked.
    virtual void UpdateFeatureState();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

protected:
    bool isUnlocked = false;
    // One frame after start, the first decision.
    virtual Engine::Task<void> StartAsync();
    void OnFeatureUnlocked(const FeatureConfig* config);

private:
    void ListenToUnlocks();
    void StopListening();
    void ApplyLockedState(bool unlocked);

    Engine::Subscription unlockSubscription;
};

} // namespace Quellor::Game
