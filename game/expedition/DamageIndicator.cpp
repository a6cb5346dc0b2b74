#include "game/expedition/DamageIndicator.h"

#include <cmath>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/DamageData.h"
#include "game/expedition/DamageIndicatorController.h"

namespace Quellor::Game {

void DamageIndicator::OnDespawn() {
    if (auto* controller = DamageIndicatorController::Instance()) controller->RemoveIndicator(*this);
}

void DamageIndicator::SetText(const std::string& text, Engine::Color color) {
    if (!valueText) return;
    valueText->SetText(text);
    valueText->SetColor(color);
}

void DamageIndicator::HideCrit() {
    if (critImage) critImage->SetEnabled(false);
}

Engine::Color DamageIndicator::GetColorForType(const DamageData& data) const {
    return data.type == DamageType::Magical ? magicalDamageColor : physicalDamageColor;
}

void DamageIndicator::Init(const DamageData& data) {
    HideCrit();
    const long long shown = std::isfinite(data.amount) ? static_cast<long long>(std::trunc(data.amount)) : 0;
    SetText(std::to_string(shown), GetColorForType(data));
    if (data.isCrit && critImage) {
        critImage->SetSprite(data.type == DamageType::Magical ? magicalCritIcon : critIcon);
        critImage->SetEnabled(true);
    }
    Animate();
}

void DamageIndicator::Init(float healAmount) {
    HideCrit();
    SetText(Engine::Format("+{0:F1}", healAmount), healColor);
    Animate();
}

void DamageIndicator::Init(const std::string& text, Engine::Color color) {
    HideCrit();
    SetText(text, color);
    Animate();
}

void DamageIndicator::Animate() {
    Engine::Transform& popped = parent ? static_cast<Engine::Transform&>(*parent) : transform();
    popped.SetLocalScale(firstScale);
    Engine::Handle<DamageIndicator> self(this);
    Engine::Handle<Engine::Transform> target(&popped);
    Engine::DOScale(popped, lastScale, scaleDuration)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([self, target] {
            if (target) Engine::DOTween::Kill(*target);
            if (!self) return;
            if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) {
                pool->Despawn(&self->gameObject(), 0.0f);
            } else {
                // Outside a pool the number still has to leave the list and the screen.
                self->OnDespawn();
                Engine::Destroy(&self->gameObject());
            }
        });
}

} // namespace Quellor::Game
