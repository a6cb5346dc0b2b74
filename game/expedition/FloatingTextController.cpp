#include "game/expedition/FloatingTextController.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/expedition/FloatingTextUI.h"

namespace Quellor::Game {

void FloatingTextController::Awake() { Engine::ProviderSlot<IFloatingTexts>::Provide(*this, *this); }

void FloatingTextController::OnDestroy() { Engine::ProviderSlot<IFloatingTexts>::Withdraw(*this); }

FloatingTextUI* FloatingTextController::ShowFloatingText(const std::string& text, Engine::Color color) {
    if (!floatingTextTemplate) {
        Engine::Log::Error("FloatingTextController: no floating text template");
        return nullptr;
    }
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    Engine::GameObject* copy = pool != nullptr ? pool->Spawn(floatingTextTemplate) : &floatingTextTemplate->Instantiate();
    if (copy == nullptr) return nullptr;
    auto* floating = copy->GetComponent<FloatingTextUI>();
    Engine::Text* label = floating != nullptr ? floating->references.text.Get() : nullptr;
    if (label == nullptr) {
        Engine::Log::Error("FloatingTextController: the template has no text");
        if (pool != nullptr) pool->Despawn(copy, 0.0f);
        else Engine::Destroy(copy);
        return nullptr;
    }
    if (floatingTextParent) copy->transform().SetParent(floatingTextParent.Get(), false);
    copy->transform().SetAsLastSibling();

    label->SetText(text);
    label->SetColor(Engine::Color(color.r, color.g, color.b, 0.0f));
    Engine::DOFade(*label, 1.0f, 0.25f);
    copy->transform().SetLocalScale(Engine::Vector3(1.5f, 1.5f, 1.5f));
    Engine::DOScale(copy->transform(), 1.0f, 0.25f).SetEase(Engine::Ease::OutBack);
    Engine::Handle<Engine::GameObject> shown(copy);
    Engine::DOFade(*label, 0.0f, 1.0f).SetDelay(1.25f).OnKill([shown] {
        if (!shown) return;
        if (auto* p = Tovane::BaseServices::TovaneServices::PoolService()) p->Despawn(shown.Get(), 0.0f);
        else Engine::Destroy(shown.Get());
    });
    return floating;
}

} // namespace Quellor::Game
