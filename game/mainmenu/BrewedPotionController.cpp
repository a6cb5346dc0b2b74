/*
 * Shows a collected potion for two seconds: one second rising, one second held, then hidden. The
 * collection event starts Reveal while the component is enabled, and the tweens and the delayed
 * hide carry the component's own id, so one Kill stops the whole sequence.
 */
#include "game/mainmenu/BrewedPotionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

void BrewedPotionController::OnEnable() {
    if (PotionSystem* potions = PotionSystem::Instance())
        collectedSubscription = potions->OnBrewPotionCollected.Subscribe([this](const PotionData* potion) {
            if (potion != nullptr) Reveal(*potion);
        });
}

// Ends the subscription and drops a running reveal, whose callbacks would otherwise still act on
// this component.
void BrewedPotionController::OnDisable() {
    collectedSubscription = {};
    Engine::DOTween::Kill(Engine::TweenId(this));
    SetShown(false);
}

void BrewedPotionController::SetShown(bool shown) {
    if (Engine::Image* glow = brewedPotionBackground.Get()) glow->gameObject().SetActive(shown);
    if (Engine::Transform* potion = brewedPotionTransform.Get()) potion->gameObject().SetActive(shown);
}

void BrewedPotionController::Reveal(const PotionData& potion) {
    Engine::Transform* rising = brewedPotionTransform.Get();
    Engine::Image* glow = brewedPotionBackground.Get();
    if (rising == nullptr) return;
    const Engine::TweenId id(this);
    // Also cancels the pending hide of the previous potion, which would otherwise make the new one
    // vanish early.
    Engine::DOTween::Kill(id);
    SetShown(true);
    if (Engine::Image* icon = brewedPotionIcon.Get()) icon->SetSprite(potion.Icon);
    rising->SetLocalPosition(Engine::Vector3::Zero());
    Engine::DOLocalMoveY(*rising, raiseOffset, 1.0f).SetEase(Engine::Ease::OutQuad).SetId(id).OnComplete([this] {
        Engine::DOVirtual::DelayedCall(
            1.0f, [this] { SetShown(false); }, true)
            .SetId(Engine::TweenId(this));
    });
    // The glow stays transparent for 0.5 seconds and reaches full alpha at 1.0, just as the rise
    // ends.
    if (glow != nullptr) {
        Engine::Color c = glow->color();
        c.a = 0;
        glow->SetColor(c);
        Engine::DOFade(*glow, 1.0f, 0.5f).SetDelay(0.5f).SetId(id);
    }
}

void BrewedPotionController::Update() {
    Engine::Image* glow = brewedPotionBackground.Get();
    if (glow == nullptr || !glow->gameObject().activeInHierarchy()) return;
    // 50 degrees per second, a full turn in 7.2 seconds.
    glow->transform().Rotate({0, 0, 50 * Engine::Time::deltaTime()});
}

} // namespace Quellor::Game
