/*
 * The new-hero marker is decided in OnEnable; the tap hand is raised by UpdateFeatureState and
 * taken down by BaseOnClick. Both hints read their state from CharacterSystem on the spot, so
 * nothing about heroes is stored here. The marker's pulse carries this button as its tween id,
 * which lets OnEnable and OnDestroy stop it without keeping a tween handle.
 */
#include "game/mainmenu/CardsMenuButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/FeatureSystem.h"

using namespace Quellor::Game;

void CardsMenuButton::OnEnable() {
    ScreenTabButton::OnEnable();
    // The pulse loops without end, so one from an earlier enable is stopped before another can
    // start on the same marker.
    Engine::DOTween::Kill(Engine::TweenId(this));
    Engine::GameObject* marker = newNotification.Get();
    if (marker == nullptr) return;
    CharacterSystem* characters = CharacterSystem::Instance();
    if (characters == nullptr || !characters->HasNewUnlockedCharacter()) {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    // A killed pulse can leave the marker anywhere between 1 and 1.15, and the new one starts from
    // the current scale.
    marker->transform().SetLocalScale(Engine::Vector3::One());
    Engine::DOScale(marker->transform(), 1.15f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo).SetId(Engine::TweenId(this));
}

void CardsMenuButton::OnDestroy() {
    ScreenTabButton::OnDestroy();
    Engine::DOTween::Kill(Engine::TweenId(this));
}

void CardsMenuButton::UpdateFeatureState() {
    ScreenTabButton::UpdateFeatureState();
    FeatureSystem* features = FeatureSystem::Instance();
    CharacterSystem* characters = CharacterSystem::Instance();
    if (features == nullptr || characters == nullptr || !features->IsUnlocked(FeatureConfig::FeatureType::Heroes)) return;
    const auto& levels = characters->GetEntity().characterLevels;
    // One hero at level 2 is enough to end the hint; an empty level map counts as nobody levelled.
    const bool anyLevelled = std::any_of(levels.begin(), levels.end(), [](const auto& entry) { return entry.second > 1; });
    if (!anyLevelled && characters->CanLevelUpAnyCharacter()) ShowTutorialHand();
}

void CardsMenuButton::BaseOnClick() {
    // The switch and the tab mark; the heroes screen fills its own cards when it opens.
    ScreenTabButton::BaseOnClick();
    HideTutorialHand();
}
