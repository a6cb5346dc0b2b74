#pragma once
// The menu features that open with the player level, saved under "feature_system". Due features
// are unlocked silently at start; each one a level-up opens is announced by OnFeatureUnlocked.
// The first one created is the instance and survives scene loads; later ones remove themselves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/content/FeatureConfig.h"
#include "game/online/ILeagueFeature.h"
#include "game/progression/FeatureSystemEntity.h"

namespace Quellor::Game {

class FeatureSystem : public Engine::SingletonComponent<FeatureSystem>, public ILeagueFeature {
public:
    using FeatureUnlocked = Engine::Event<const FeatureConfig*>;

    // Set by the scene builder, in the order of the unlock passes.
    std::vector<const FeatureConfig*> featureConfigs;
    // Raised once per feature a level-up unlocks, after the entity was saved.
    FeatureUnlocked OnFeatureUnlocked;

    const std::vector<const FeatureConfig*>& FeatureConfigs() const { return featureConfigs; }

    bool IsUnlocked(const FeatureConfig* config);
    // Whether some configuration of that kind is unlocked; false without configurations.
    bool IsUnlocked(FeatureConfig::FeatureType type);
    // Unlocks, saves and announces the feature; nothing when it is unlocked already.
    void UnlockFeature(const FeatureConfig* config);
    // The silent pass: every feature due at the current player level, saved once, no events.
    void AddUnlockedItemsToListIfIsNotAdded();
    // Handler of PlayerLevelSystem.OnLevelUp: unlocks the features due at the new level
    // (features of level 0 or below are left to the silent pass).
    void OnPlayerLevelUp(int newLevel);

    // The leagues ask whether the Leaderboard feature is unlocked.
    bool IsLeagueUnlocked() override { return IsUnlocked(FeatureConfig::FeatureType::Leaderboard); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    FeatureSystemEntity& Entity();
    void Save();

    FeatureSystemEntity standIn;
    Engine::Subscription levelUpSubscription;
};

} // namespace Quellor::Game
