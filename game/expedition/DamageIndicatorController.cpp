#include "game/expedition/DamageIndicatorController.h"

#include <algorithm>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/DamageData.h"

namespace Quellor::Game {

using Engine::Vector3;

void DamageIndicatorController::Awake() {
    SingletonComponent::Awake();
    Engine::ProviderSlot<ICombatNumbers>::Provide(*this, *this);
}

void DamageIndicatorController::OnDestroy() {
    SingletonComponent::OnDestroy();
    Engine::ProviderSlot<ICombatNumbers>::Withdraw(*this);
}

void DamageIndicatorController::Create(const DamageData& data, Vector3 pos) {
    if (DamageIndicator* number = Create(pos)) number->Init(data);
}

void DamageIndicatorController::Create(float healAmount, Vector3 pos) {
    if (DamageIndicator* number = Create(pos)) number->Init(healAmount);
}

void DamageIndicatorController::Create(const std::string& text, Engine::Color color, Vector3 pos) {
    if (DamageIndicator* number = Create(pos)) number->Init(text, color);
}

Vector3 DamageIndicatorController::GetNonOverlappingPosition(Vector3 basePosition) const {
    int nearby = 0;
    for (const auto& number : activeIndicators) {
        if (number && Vector3::Distance(number->transform().position(), basePosition) < overlapDistanceThreshold) ++nearby;
    }
    return Vector3(basePosition.x, basePosition.y - overlapOffsetY * static_cast<float>(nearby), basePosition.z);
}

DamageIndicator* DamageIndicatorController::Create(Vector3 pos) {
    if (!damageIndicatorTemplate) {
        Engine::Log::Error("DamageIndicatorController: no damage indicator template");
        return nullptr;
    }
    const Vector3 world(pos.x + spawnPointOffset.x, pos.y + spawnPointOffset.y, pos.z);
    const Engine::Camera* camera = Engine::Camera::main();
    const Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    const Vector3 placed = GetNonOverlappingPosition(screen);

    Engine::GameObject* copy = nullptr;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) {
        copy = pool->Spawn(damageIndicatorTemplate);
    } else {
        copy = &damageIndicatorTemplate->Instantiate();
    }
    if (copy == nullptr) return nullptr;
    auto* number = copy->GetComponent<DamageIndicator>();
    if (number == nullptr) {
        Engine::Log::Error("DamageIndicatorController: the template has no DamageIndicator");
        return nullptr;
    }
    if (parent) copy->transform().SetParent(parent.Get(), true);
    copy->transform().SetPosition(placed);
    activeIndicators.emplace_back(number);
    return number;
}

void DamageIndicatorController::RemoveIndicator(DamageIndicator& indicator) {
    std::erase_if(activeIndicators, [&](const Engine::Handle<DamageIndicator>& h) { return !h || h.Get() == &indicator; });
}

} // namespace Quellor::Game
