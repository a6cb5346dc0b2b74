#include "game/progression/FeatureSystem.h"

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProviderSlot.h"
#include "engine/core/World.h"
#include "game/progression/PlayerLevelSystem.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

} // namespace

void FeatureSystem::Awake() {
    if (instance && instance.Get() != this) {
        Engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    Engine::ProviderSlot<ILeagueFeature>::Provide(*this, *this);
    Engine::DontDestroyOnLoad(gameObject());
}

void FeatureSystem::OnDestroy() {
    Engine::ProviderSlot<ILeagueFeature>::Withdraw(*this);
    SingletonComponent::OnDestroy();
}

void FeatureSystem::Start() {
    if (instance.Get() != this) return;
    if (auto* save = TovaneServices::SaveService()) save->CreateTypeData<FeatureSystemEntity>(FeatureSystemEntity::Key);
    if (PlayerLevelSystem* levels = PlayerLevelSystem::Instance()) {
        levelUpSubscription = levels->OnLevelUp.Subscribe([this](int newLevel) { OnPlayerLevelUp(newLevel); });
    } else {
        Engine::Log::Error("FeatureSystem started before PlayerLevelSystem: level-ups will not unlock features");
    }
    AddUnlockedItemsToListIfIsNotAdded();
}

FeatureSystemEntity& FeatureSystem::Entity() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<FeatureSystemEntity>()) return *entity;
    return standIn;
}

void FeatureSystem::Save() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<FeatureSystemEntity>()) save->SetTypeData(entity);
}

bool FeatureSystem::IsUnlocked(const FeatureConfig* config) {
    return config != nullptr && Entity().UnlockedFeatures.Contains(config->featureId);
}

bool FeatureSystem::IsUnlocked(FeatureConfig::FeatureType type) {
    for (const FeatureConfig* config : featureConfigs)
        if (config != nullptr && config->featureType == type && IsUnlocked(config)) return true;
    return false;
}

void FeatureSystem::UnlockFeature(const FeatureConfig* config) {
    if (config == nullptr || IsUnlocked(config)) return;
    Entity().UnlockedFeatures.Set(config->featureId, true);
    Save();
    OnFeatureUnlocked.Raise(config);
}

void FeatureSystem::AddUnlockedItemsToListIfIsNotAdded() {
    PlayerLevelSystem* levels = PlayerLevelSystem::Instance();
    if (levels == nullptr) return;
    const int level = levels->GetCurrentPlayerLevel();
    FeatureSystemEntity& entity = Entity();
    bool added = false;
    for (const FeatureConfig* config : featureConfigs) {
        if (config == nullptr || config->requiredLevel > level || entity.UnlockedFeatures.Contains(config->featureId))
            continue;
        entity.UnlockedFeatures.Set(config->featureId, true);
        added = true;
    }
    if (added) Save();
}

void FeatureSystem::OnPlayerLevelUp(int newLevel) {
    // A copy: handlers of the unlock event run inside this walk.
    const std::vector<const FeatureConfig*> configs = featureConfigs;
    for (const FeatureConfig* config : configs)
        if (config != nullptr && config->requiredLevel > 0 && newLevel >= config->requiredLevel) UnlockFeature(config);
}

} // namespace Quellor::Game
