/*
 * Adds a pulsing marker to what ScreenTabButton does: each override runs the base version first,
 * then refreshes the marker or stops its pulse. The tween carries an id made from this, so it can
 * be killed without being stored.
 */
#include "game/mainmenu/MenuPotionButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

void MenuPotionButton::Start() {
    ScreenTabButton::Start();
    RefreshMarks();
}

void MenuPotionButton::UpdateFeatureState() {
    ScreenTabButton::UpdateFeatureState();
    RefreshMarks();
}

void MenuPotionButton::OnDisable() {
    ScreenTabButton::OnDisable();
    Engine::DOTween::Kill(Engine::TweenId(this));
}

void MenuPotionButton::OnDestroy() {
    ScreenTabButton::OnDestroy();
    Engine::DOTween::Kill(Engine::TweenId(this));
}

void MenuPotionButton::RefreshMarks() {
    Engine::DOTween::Kill(Engine::TweenId(this));
    Engine::GameObject* marker = newNotification.Get();
    if (marker == nullptr || !IsUnlocked()) return;
    PotionSystem* potions = PotionSystem::Instance();
    if (potions == nullptr || !potions->CanCollectBrewingPotion()) {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    // A killed pulse can leave the marker anywhere between 1 and 1.15, so the scale returns to 1
    // before a new endless tween starts.
    marker->transform().SetLocalScale(Engine::Vector3::One());
    Engine::DOScale(marker->transform(), 1.15f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo).SetId(Engine::TweenId(this));
}

} // namespace Quellor::Game
