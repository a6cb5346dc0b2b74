#include "game/menu/FeatureButton.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaitables.h"
#include "game/progression/FeatureSystem.h"

namespace Quellor::Game {

void FeatureButton::OnEnable() {
    BaseButton::OnEnable();
    ListenToUnlocks();
}

void FeatureButton::OnDisable() {
    BaseButton::OnDisable();
    StopListening();
}

void FeatureButton::OnDestroy() {
    BaseButton::OnDestroy();
    StopListening();
}

void FeatureButton::Start() {
    StartAsync().Forget(*this);
}

Engine::Task<void> FeatureButton::StartAsync() {
    co_await Engine::NextFrame();
    UpdateFeatureState();
}

void FeatureButton::ListenToUnlocks() {
    if (FeatureSystem* features = FeatureSystem::Instance())
        unlockSubscription =
            features->OnFeatureUnlocked.Subscribe([this](const FeatureConfig* config) { OnFeatureUnlocked(config); });
}

void FeatureButton::StopListening() {
    unlockSubscription = Engine::Subscription();
}

void FeatureButton::OnFeatureUnlocked(const FeatureConfig*) {
    UpdateFeatureState();
}

void FeatureButton::UpdateFeatureState() {
    try {
        if (featureConfig == nullptr || isUnlocked) return;
        if (Button() == nullptr) {
            StopListening();
            return;
        }
        FeatureSystem* features = FeatureSystem::Instance();
        const bool unlocked = features != nullptr && features->IsUnlocked(featureConfig);
        if (unlocked) {
            isUnlocked = true;
            StopListening();
        }
        ApplyLockedState(unlocked);
    } catch (const std::exception& e) {
        Engine::Log::Error("HANDLED: Error updating feature " +
                           (featureConfig != nullptr ? featureConfig->featureName : std::string()) +
                           " state: " + e.what());
    }
}

void FeatureButton::ApplyLockedState(bool unlocked) {
    if (Engine::GameObject* lock = lockGroup.Get()) lock->SetActive(!unlocked);
    Button()->SetEnabled(unlocked);
    for (const auto& handle : hideIfFeatureLocked)
        if (Engine::GameObject* shown = handle.Get()) shown->SetActive(unlocked);
}

} // namespace Quellor::Game
