#include "game/menu/BaseButton.h"

#include <exception>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/ButtonManager.h"
#include "game/menu/TapTutorialHand.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

constexpr int TapHandSpawnRetries = 5;

Yst::Game::TapTutorialHand* SpawnTapHand(const Engine::PrefabRef& prefab) {
    auto* pool = TovaneServices::PoolService();
    return pool == nullptr ? nullptr : pool->Spawn<Yst::Game::TapTutorialHand>(prefab);
}

} // namespace

std::string BaseButton::AnimKey() const {
    return "base_button_" + std::to_string(GetInstanceID());
}

Yst::Game::TapTutorialHand* BaseButton::TapTutorialHand() const {
    return tapTutorialHand.Get();
}

void BaseButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (Engine::Button* engineButton = button.Get())
        engineButton->onClick.AddListener(*this, [this] { BaseOnClick(); });
}

void BaseButton::OnEnable() {
    ButtonManager::RegisterButton(this);
    if (!animate) return;
    Engine::DOTween::Kill(AnimKey());
    Engine::DOScale(transform(), scale, duration).SetEase(ease).SetLoops(-1, Engine::LoopType::Yoyo).SetId(AnimKey());
}

void BaseButton::OnDisable() {
    ButtonManager::UnregisterButton(this);
    HideTutorialHand();
}

void BaseButton::OnDestroy() {
    Engine::DOTween::Kill(AnimKey());
    HideTutorialHand();
}

void BaseButton::BaseOnClick() {
    if (ButtonManager* manager = ButtonManager::Instance()) manager->OnButtonClicked.Raise(this);
    PlayClickSound();
}

void BaseButton::PlayClickSound() {
    // No sound asset is passed on as it is: the audio service warns about an empty sound.
    if (auto* audio = TovaneServices::AudioService())
        audio->PlaySound(clickSound, static_cast<Engine::Transform*>(nullptr), nullptr);
}

void BaseButton::ShowTutorialHand() {
    ShowTutorialHandAsync().Forget(*this);
}

void BaseButton::HideTutorialHand() {
    if (!tapTutorialHand) return;
    HideTutorialHandAsync().Forget(*this);
}

Engine::Task<void> BaseButton::ShowTutorialHandAsync() {
    try {
        if (tapTutorialHand) co_return;
        ButtonManager* manager = ButtonManager::Instance();
        if (manager == nullptr || !manager->TapTutorialHand) co_return;
        const Engine::PrefabRef prefab = manager->TapTutorialHand;
        tapTutorialHand = SpawnTapHand(prefab);
        for (int retry = 0; !tapTutorialHand && retry < TapHandSpawnRetries; ++retry) {
            tapTutorialHand = SpawnTapHand(prefab);
            co_await Engine::NextFrame();
        }
        Yst::Game::TapTutorialHand* hand = tapTutorialHand.Get();
        if (hand == nullptr) co_return;
        hand->transform().SetParent(&transform(), false);
        if (Engine::RectTransform* rect = hand->RectTransform()) rect->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
        hand->DoAnimation();
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("HANDLED: Error BaseButton ShowTutorialHand: ") + e.what());
    }
}

Engine::Task<void> BaseButton::HideTutorialHandAsync() {
    co_await Engine::NextFrame();
    Yst::Game::TapTutorialHand* hand = tapTutorialHand.Get();
    if (hand == nullptr) co_return;
    hand->Close();
    if (auto* pool = TovaneServices::PoolService()) pool->Despawn(&hand->gameObject(), 0.0f);
    tapTutorialHand = nullptr;
}

} // namespace Quellor::Game
