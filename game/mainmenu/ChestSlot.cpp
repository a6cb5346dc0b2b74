/*
 * Resets an empty slot, starts the endless pulse of its icon and sends a tap to the store screen.
 * Init may run again on a reused object, so it clears the earlier state first.
 */
#include "game/mainmenu/ChestSlot.h"

#include "engine/tasks/Awaitables.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/content/FeatureConfig.h"
#include "game/mainmenu/MenuScreenSwitch.h"
#include "game/progression/FeatureSystem.h"

namespace Quellor::Game {

void ChestSlot::Init() {
    transform().SetLocalScale(Engine::Vector3::One());
    Engine::RectTransform* icon = addIconTransform.Get();
    if (icon == nullptr) return;
    // An endless loop does not finish by itself, so the old one must go before the scale is reset;
    // otherwise two tweens would drive the same icon.
    Engine::DOTween::Kill(icon);
    icon->SetLocalScale(Engine::Vector3::One());
    Engine::DOScale(*icon, addIconScaleAmount, scaleDuration)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine);
}

void ChestSlot::OnButtonCLick() { OnButtonClickAsync().Forget(*this); }

Engine::Task<void> ChestSlot::OnButtonClickAsync() {
    FeatureSystem* features = FeatureSystem::Instance();
    // A missing feature system counts as locked, so the tap does nothing.
    if (features == nullptr || !features->IsUnlocked(FeatureConfig::FeatureType::Store)) co_return;
    MenuScreenSwitch::SwitchScreen(MenuScreenSwitch::Screen::Store);
    co_await Engine::Yield();
    // The store screen's chest section is shown by the store screen itself once it exists.
}

void ChestSlot::OnDestroy() {
    if (Engine::RectTransform* icon = addIconTransform.Get()) Engine::DOTween::Kill(icon);
    BaseButton::OnDestroy();
}

} // namespace Quellor::Game
