#include "game/battle/CharacterCombatController.h"

#include <algorithm>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/BoardPlane.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterAnimationEventHandler.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterBoneReferences.h"
#include "game/battle/CombatManager.h"
#include "game/battle/DamageData.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/battle/Projectile.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

void PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound) {
    if (sound == nullptr) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
        audio->PlaySound(sound, static_cast<Engine::Transform*>(nullptr), nullptr);
}

} // namespace

CharacterCombatController::~CharacterCombatController() = default;

std::string CharacterCombatController::DissolveBodyAnimId() const {
    return std::to_string(GetInstanceID()) + "_dissolve_body";
}

float CharacterCombatController::StatValue(const char* id) const {
    return characterBase ? characterBase->StatValue(id) : 0.0f;
}

void CharacterCombatController::Init() {
    if (!characterBase) characterBase = GetComponent<CharacterBase>();
    if (!navMeshAgent) navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    if (!animationController) animationController = GetComponentInChildren<CharacterAnimationController>(true);
    if (const GridController* grid = GridController::Instance())
        if (const Engine::BoardPlane* board = grid->Grid()) cellSize = board->cellSize;
    if (!characterBase) return;
    CharacterBase& character = *characterBase;
    character.OnStatsChange.Subscribe(*this, [this](CharacterBase& c) { OnStatsChangeHandler(c); });
    character.OnCharacterDeath.Subscribe(*this, [this](CharacterBase& c) { Die(c); });
    character.OnCharacterStun.Subscribe(*this, [this](CharacterBase& c) { OnCharacterStun(c); });
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    OnStatsChangeHandler(character);
    if (CombatManager* combat = CombatManager::Instance()) {
        subscriptions.Add(combat->onCombatStart.Subscribe([this] { OnCombatStart(); }));
        subscriptions.Add(combat->onCombatEnd.Subscribe([this](bool hasWin) { OnCombatEnd(hasWin); }));
    }
    if (animationController)
        if (CharacterAnimationEventHandler* events = animationController->AnimationEventHandler())
            events->OnAttackTriggered.Subscribe(*this, [this] { OnAttackTriggered(); });
}

void CharacterCombatController::Setup() {
    Engine::DOTween::Kill(DissolveBodyAnimId());
    if (characterBase) OnStatsChangeHandler(*characterBase);
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void CharacterCombatController::OnDestroy() {
    subscriptions = Engine::SubscriptionSet();
    ResetAttackCancelationToken();
}

void CharacterCombatController::FixedUpdate() { Tick(); }

void CharacterCombatController::Tick() {
    if (!characterBase || characterBase->CurrentHealth <= 0.0f || !navMeshAgent || !navMeshAgent->enabled()) return;
    CharacterBase& character = *characterBase;
    if (Engine::Time::time() > lastSecondTriggerTime + 1.0f) OnEverySecondTrigger();
    if (character.StunTimer > 0.0f) {
        character.UpdateStunTimer(Engine::Time::fixedDeltaTime());
        StopCharacter(true);
        return;
    }
    if (isAttacking || isCastingAbility) return;
    SelectTarget();
    if (!target) {
        StopCharacter(true);
        return;
    }
    if (CanUseAbility()) {
        StopCharacter(false);
        UseAbility();
        return;
    }
    if (!IsTargetInRange()) {
        MoveCharacter();
        return;
    }
    if (CanAttack()) {
        StopCharacter(false);
        Attack();
    }
}

void CharacterCombatController::OnEverySecondTrigger() {
    if (!characterBase || characterBase->IsDead()) return;
    lastSecondTriggerTime = Engine::Time::time();
    characterBase->Heal(StatValue("health_regen"));
    if (!isCastingAbility && characterBase) characterBase->GainMana(StatValue("mana_regen"));
}

std::vector<CharacterBase*> CharacterCombatController::Opponents() const {
    const BaseCharacterManager* side = nullptr;
    if (characterBase && characterBase->IsFriend()) side = EnemyManager::Instance();
    else side = GameCharacterManager::Instance();
    return side != nullptr ? side->LiveCharacters() : std::vector<CharacterBase*>{};
}

void CharacterCombatController::SelectTarget() {
    if (target && target->CurrentHealth > 0.0f &&
        (Engine::Time::time() <= lastTargetUpdateTime + RetargetSeconds || IsTargetInRange()))
        return;
    target = GetClosestCharacter(Opponents());
    if (target) {
        lastTargetUpdateTime = Engine::Time::time();
        if (navMeshAgent) navMeshAgent->SetDestination(target->transform().position());
    }
}

CharacterBase* CharacterCombatController::GetClosestCharacter(const std::vector<CharacterBase*>& characters) const {
    CharacterBase* best = nullptr;
    float bestDistance = 0.0f;
    const Engine::Vector3 here = transform().position();
    for (CharacterBase* c : characters) {
        if (c == nullptr || c->CurrentHealth <= 0.0f) continue;
        const float d = Engine::Vector3::Distance(here, c->transform().position());
        if (best == nullptr || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

float CharacterCombatController::GetAttackDistance() const { return cellSize * StatValue("range"); }

bool CharacterCombatController::IsTargetInRange() const {
    if (!target) return false;
    float reach = GetAttackDistance();
    if (auto* agent = target->GetComponent<Engine::NavMeshAgent>()) reach += agent->radius;
    return Engine::Vector3::Distance(transform().position(), target->transform().position()) <= reach;
}

bool CharacterCombatController::CanAttack() { return !isAttacking && IsTargetInRange(); }

// Mana decides last: a positive cost must be affordable, a cost of 0 or less needs a full bar.
bool CharacterCombatController::CanUseAbility() {
    if (!characterBase) return false;
    BaseAbility* ability = characterBase->ActiveAbility();
    if (ability == nullptr || !ability->IsActive) return false;
    if (!ability->CanUse(*characterBase)) return false;
    if (ability->ManaCost > 0.0f) return characterBase->CurrentMana >= ability->ManaCost;
    return characterBase->CurrentMana >= StatValue("max_mana");
}

void CharacterCombatController::StopCharacter(bool switchToIdle) {
    if (navMeshAgent && navMeshAgent->enabled() && !navMeshAgent->isStopped()) navMeshAgent->SetIsStopped(true);
    if (!animationController) return;
    if (switchToIdle && animationController->AnimationState() != AnimationState::idle) animationController->ResetAnimator();
    animationController->SetSpeed(0.0f);
}

void CharacterCombatController::MoveCharacter() {
    if (navMeshAgent && navMeshAgent->enabled() && navMeshAgent->isStopped()) navMeshAgent->SetIsStopped(false);
    if (!animationController) return;
    if (animationController->AnimationState() != AnimationState::idle) animationController->ResetAnimator();
    animationController->SetSpeed(1.0f);
}

void CharacterCombatController::ResetAttackCancelationToken() {
    if (!attackCancellationTokenSource) return;
    attackCancellationTokenSource->Cancel();
    attackCancellationTokenSource.reset();
}

void CharacterCombatController::OnCharacterStun(CharacterBase&) { ResetAttackCancelationToken(); }

void CharacterCombatController::StartRoutine(
    Engine::Task<void> (CharacterCombatController::*routine)(Engine::CancellationToken)) {
    ResetAttackCancelationToken();
    attackCancellationTokenSource = std::make_shared<Engine::CancellationTokenSource>();
    (this->*routine)(attackCancellationTokenSource->Token()).Forget(*this);
}

void CharacterCombatController::Attack() { StartRoutine(&CharacterCombatController::AttackAsync); }

Engine::Task<void> CharacterCombatController::AttackAsync(Engine::CancellationToken token) {
    isAttacking = true;
    ClearFlagOnExit clear{Engine::Handle<CharacterCombatController>(this), &CharacterCombatController::isAttacking};
    if (animationController) animationController->PlayAttackAnimation(true, 0);
    if (target) {
        const Engine::Vector3 look = target->transform().position() - transform().position();
        if (look.Magnitude() > 0.0f) transform().SetRotation(Engine::Quaternion::LookRotation(look));
    }
    co_await Engine::DelaySeconds(attackCooldown, Engine::DelayType::RealTime, token);
}

bool CharacterCombatController::AttackEventMayHit() {
    if (isCastingAbility) return false;
    if (!isAttacking || !characterBase || characterBase->IsDead() || characterBase->StunTimer > 0.0f) {
        isAttacking = false;
        return false;
    }
    return target && !target->IsDead();
}

Engine::Task<void> CharacterCombatController::RangedAttackAsync(Engine::CancellationToken token) {
    isAttacking = true;
    ClearFlagOnExit clear{Engine::Handle<CharacterCombatController>(this), &CharacterCombatController::isAttacking};
    if (animationController) animationController->PlayAttackAnimation(true, 0);
    PlaySound(AttackSound);
    if (target) {
        const Engine::Vector3 look = target->transform().position() - transform().position();
        if (look.Magnitude() > 0.0f) transform().SetRotation(Engine::Quaternion::LookRotation(look));
    }
    co_await Engine::DelaySeconds(attackCooldown, Engine::DelayType::RealTime, token);
}

void CharacterCombatController::LaunchProjectile(const Engine::PrefabRef& prefab, Engine::Transform* spawn,
                                                 float flightTime, DamageType type, float arcHeight) {
    if (!prefab || !target) return;
    const Engine::Vector3 position = spawn != nullptr ? spawn->position() : transform().position();
    const Engine::Quaternion rotation = transform().rotation();
    Projectile* projectile = nullptr;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService())
        projectile = pool->Spawn<Projectile>(prefab, position, rotation);
    else
        projectile = prefab->Instantiate(position, rotation).GetComponent<Projectile>();
    if (projectile == nullptr) return;
    if (arcHeight > 0.0f)
        if (auto* arc = dynamic_cast<ParabolicProjectile*>(projectile)) arc->height = arcHeight;
    Engine::Handle<CharacterCombatController> self(this);
    Engine::Transform* aim = &target->transform();
    if (CharacterCombatController* victim = target->CombatController())
        if (victim->animationController)
            if (CharacterBoneReferences* bones = victim->animationController->CharacterBoneReferences())
                if (bones->Chest() != nullptr) aim = bones->Chest();
    projectile->Init(aim, flightTime, [self, type] {
        if (!self || !self->target || self->target->IsDead() || !self->characterBase) return;
        DamageData damageData(type, self->characterBase->Stats());
        self->target->TakeDamage(self->characterBase.Get(), damageData);
    });
}

void CharacterCombatController::OnAttackTriggered() {
    if (!AttackEventMayHit()) return;
    PlaySound(AttackSound);
    DamageData damageData(DamageType::Auto, characterBase->Stats());
    target->TakeDamage(characterBase.Get(), damageData);
}

void CharacterCombatController::UseAbility() { StartRoutine(&CharacterCombatController::UseAbilityAsync); }

Engine::Task<void> CharacterCombatController::UseAbilityAsync(Engine::CancellationToken token) {
    isCastingAbility = true;
    ClearFlagOnExit clear{Engine::Handle<CharacterCombatController>(this), &CharacterCombatController::isCastingAbility};
    CharacterBase* character = characterBase.Get();
    if (character == nullptr || character->IsDead() || character->StunTimer > 0.0f) co_return;
    BaseAbility* ability = character->ActiveAbility();
    if (ability == nullptr) co_return;
    if (ability->ManaCost > 0.0f)
        character->CurrentMana -= ability->ManaCost;
    else
        character->CurrentMana = 0.0f;
    character->OnStatsChangeHandler();
    try {
        co_await ability->Activate(*character, token);
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error("Ability " + ability->AbilityId + " failed: " + error.what());
    }
}

void CharacterCombatController::OnStatsChangeHandler(CharacterBase&) {
    if (navMeshAgent) navMeshAgent->speed = StatValue("move_speed");
    attackCooldown = 1.0f / std::clamp(StatValue("attack_speed"), MinAttackSpeed, MaxAttackSpeed);
    if (animationController) {
        animationController->AnimDurations().attack1AnimationDuration = attackCooldown;
        animationController->AnimDurations().attack2AnimationDuration = attackCooldown;
    }
}

void CharacterCombatController::Die(CharacterBase&) {
    ResetAttackCancelationToken();
    if (navMeshAgent && navMeshAgent->enabled()) {
        navMeshAgent->SetIsStopped(true);
        navMeshAgent->SetEnabled(false);
    }
    target = nullptr;
    DieAsync().Forget(*this);
}

Engine::Task<void> CharacterCombatController::DieAsync() {
    co_await Engine::NextFrame();
    if (animationController) {
        if (Engine::Animator* animator = animationController->Animator()) animator->Rebind();
        animationController->PlayDeathAnimation(0);
    }
    Engine::Handle<CharacterCombatController> self(this);
    Engine::DOMoveY(transform(), -2.0f, 1.0f).SetDelay(3.0f).SetId(DissolveBodyAnimId()).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void CharacterCombatController::OnCombatStart() {
    if (!navMeshAgent) {
        Engine::Log::Error("Navigation agent is missing on character " + std::to_string(transform().GetInstanceID()));
        return;
    }
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetIsStopped(true);
    target = nullptr;
    lastTargetUpdateTime = 0.0f;
    lastSecondTriggerTime = 0.0f;
}

void CharacterCombatController::OnCombatEnd(bool) {
    Engine::DOTween::Kill(DissolveBodyAnimId());
    ResetAttackCancelationToken();
    target = nullptr;
    isAttacking = false;
    isCastingAbility = false;
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetEnabled(false);
    if (!characterBase) return;
    if (characterBase->CurrentHealth > 0.0f)
        if (animationController) animationController->PlayVictoryAnimation(0);
    characterBase->UpdateStunTimer(5.0f);
}

Engine::Transform& CharacterCombatController::GetProjectileSpawnTransform() { return transform(); }

} // namespace Quellor::Game
