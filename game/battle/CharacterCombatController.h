#pragma once
// The fighting brain beside a CharacterBase: dormant outside fights; during one it regenerates,
// sits out stuns, picks the nearest opponent, walks to it and attacks or casts, once per
// physics step.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/DamageType.h"

namespace Engine {
class NavMeshAgent;
}

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class CharacterAnimationController;

class CharacterCombatController : public Engine::Component {
public:
    static constexpr float RetargetSeconds = 0.3f;
    static constexpr float MinAttackSpeed = 0.1f;
    static constexpr float MaxAttackSpeed = 5.0f;

    Engine::Handle<Engine::NavMeshAgent> navMeshAgent;
    Engine::Handle<CharacterBase> characterBase;
    Engine::Handle<CharacterAnimationController> animationController;
    Tovane::BaseServices::Audio::SoundFileObject* AttackSound = nullptr;
    Tovane::BaseServices::Audio::SoundFileObject* AbilitySound = nullptr;
    Engine::Handle<CharacterBase> target;
    float cellSize = 1.0f;
    float lastTargetUpdateTime = 0.0f;
    float lastSecondTriggerTime = 0.0f;
    float attackCooldown = 1.0f;
    bool isAttacking = false;
    bool isCastingAbility = false;

    ~CharacterCombatController() override;

    std::string DissolveBodyAnimId() const;
    CharacterBase* Target() const { return target.Get(); }
    Engine::NavMeshAgent* NavMeshAgent() const { return navMeshAgent.Get(); }

    // Once, from CharacterBase::Init.
    virtual void Init();
    // At the character's every set-up (creation and each round start).
    virtual void Setup();

    virtual void OnCombatEnd(bool hasWin);
    virtual void OnCombatStart();
    virtual void Tick();
    virtual void OnEverySecondTrigger();
    virtual bool CanAttack();
    virtual void Attack();
    virtual Engine::Task<void> AttackAsync(Engine::CancellationToken token);
    // The hit of the basic attack, raised part-way through the attack animation.
    virtual void OnAttackTriggered();
    virtual bool CanUseAbility();
    virtual void UseAbility();
    virtual Engine::Task<void> UseAbilityAsync(Engine::CancellationToken token);
    virtual void Die(CharacterBase& character);
    virtual void SelectTarget();
    virtual void OnStatsChangeHandler(CharacterBase& character);
    virtual Engine::Transform& GetProjectileSpawnTransform();

    void OnCharacterStun(CharacterBase& character);
    void ResetAttackCancelationToken();
    void SetTarget(CharacterBase* value) { target = value; }
    float GetAttackDistance() const;
    bool IsTargetInRange() const;
    // The nearest living member; the earlier one wins a tie.
    CharacterBase* GetClosestCharacter(const std::vector<CharacterBase*>& characters) const;
    void StopCharacter(bool switchToIdle);
    void MoveCharacter();

    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    // The ranged heroes' swing: the base attack with the attack sound at its start.
    Engine::Task<void> RangedAttackAsync(Engine::CancellationToken token);
    // The hit-event guards shared by every attack: false when the event must be ignored.
    bool AttackEventMayHit();
    // A pooled projectile from `spawn` to the target; on arrival the controller's target at that
    // moment takes a hit of `type`. A parabolic projectile gets `arcHeight` when it is positive.
    void LaunchProjectile(const Engine::PrefabRef& prefab, Engine::Transform* spawn, float flightTime, DamageType type,
                          float arcHeight = 0.0f);
    // The opposing side's characters.
    std::vector<CharacterBase*> Opponents() const;
    float StatValue(const char* id) const;

private:
    // Clears one of the busy flags when the routine holding it ends, however it ends, so the
    // character never freezes for the rest of the fight.
    struct ClearFlagOnExit {
        Engine::Handle<CharacterCombatController> self;
        bool CharacterCombatController::*flag;
        ~ClearFlagOnExit() {
            if (CharacterCombatController* controller = self.Get()) controller->*flag = false;
        }
    };
    // Cancels the attack or cast in flight and starts `routine` with a fresh token.
    void StartRoutine(Engine::Task<void> (CharacterCombatController::*routine)(Engine::CancellationToken));
    Engine::Task<void> DieAsync();

    std::shared_ptr<Engine::CancellationTokenSource> attackCancellationTokenSource;
    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
