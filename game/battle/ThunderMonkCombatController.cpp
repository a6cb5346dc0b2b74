#include "game/battle/ThunderMonkCombatController.h"

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/DamageData.h"
#include "game/battle/EnumerableUtilities.h"

namespace Quellor::Game {

void ThunderMonkCombatController::OnAttackTriggered() {
    if (!AttackEventMayHit()) return;
    if (AttackSound != nullptr)
        if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
            audio->PlaySound(AttackSound, static_cast<Engine::Transform*>(nullptr), nullptr);
    if (thunderBoltParticlePrefab)
        if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) {
            Engine::GameObject* bolt =
                pool->Spawn(thunderBoltParticlePrefab, target->transform().position(), Engine::Quaternion::Identity());
            if (bolt != nullptr) {
                const auto* particles = bolt->GetComponent<Engine::ParticleSystem>();
                pool->Despawn(bolt, particles != nullptr ? particles->main.duration : 0.0f);
            }
        }
    if (!target || target->IsDead() || !characterBase) return;
    DamageData damageData(DamageType::Magical, characterBase->Stats());
    target->TakeDamage(characterBase.Get(), damageData);
}

void ThunderMonkCombatController::SelectTarget() {
    if (target && target->CurrentHealth > 0.0f && Engine::Time::time() <= lastTargetUpdateTime + RetargetSeconds) return;
    const std::vector<CharacterBase*> opponents = Opponents();
    if (opponents.empty()) {
        target = nullptr;
        return;
    }
    for (CharacterBase* candidate : EnumerableUtilities::Shuffle(&opponents)) {
        if (candidate == nullptr || candidate->CurrentHealth <= 0.0f) continue;
        target = candidate;
        lastTargetUpdateTime = Engine::Time::time();
    }
    // Without a destination the monk would only play its walk on the spot.
    if (target && navMeshAgent) navMeshAgent->SetDestination(target->transform().position());
}

} // namespace Quellor::Game
