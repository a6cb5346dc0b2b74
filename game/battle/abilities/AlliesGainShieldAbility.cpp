/*
 * A cast runs as one coroutine: it records the caster's side and position, starts the effects and
 * animation, waits, shields the caster and then the allies in reach, and waits again. Because the
 * caster or this ability can be destroyed during a wait, handles and a lifetime watcher are taken
 * before the first one and checked after it. DropShieldOn is only visual; the shield itself is
 * granted before it runs.
 */
#include "game/battle/abilities/AlliesGainShieldAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/Projectile.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "engine/json/AssetReader.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

CharacterAnimationController* AnimationOf(const CharacterBase& caster) {
    const CharacterCombatController* brain = caster.CombatController();
    return brain != nullptr ? brain->animationController.Get() : nullptr;
}

} // namespace

bool AlliesGainShieldAbility::CanUse(CharacterBase&) { return true; }

Engine::Task<void> AlliesGainShieldAbility::Activate(CharacterBase& caster, Engine::CancellationToken token) {
    if (caster.IsDead() || token.IsCancellationRequested()) co_return;
    const Engine::LifetimeToken::Watcher alive = LifeToken();
    const Engine::Handle<CharacterBase> self(&caster);
    // Copied into the coroutine frame so the error log below can still name the ability after it
    // has been destroyed.
    const std::string abilityId = AbilityId;
    try {
        const std::vector<Engine::Handle<CharacterBase>> side = AbilityEffects::OwnSide(caster);
        // Reach is measured from where the caster stood when the cast began, against where each
        // ally stands after the wait.
        const Engine::Vector3 centre = caster.transform().position();
        if (abilityParticlePrefab) AbilityEffects::SpawnTimed(abilityParticlePrefab, centre);
        CharacterAnimationController* animation = AnimationOf(caster);
        if (animation != nullptr) animation->PlayAbilityAnimation(0);
        AbilityEffects::PlayAbilitySound(caster);
        const float duration = animation != nullptr ? animation->AnimDurations().abilityAnimationDuration : 1.0f;

        // With a 2 second animation this waits 1 second and the recovery below 1.6, so the task
        // lasts 2.6 seconds in all.
        co_await Engine::DelaySeconds(ShieldDelayFactor * duration, Engine::DelayType::RealTime, token);
        // Must come before any member is read, since this ability may be gone by now.
        if (!alive.IsAlive() || !self) co_return;

        // The star level is always the caster's, whoever receives the shield.
        const float fraction = GetShieldMaxHealthPercentage();
        self->GainShield(self->StatValue(StatIds::MaxHealth) * fraction);
        // The caster's own shield needs no allies, so an empty side ends the cast only here.
        if (self->IsDead() || token.IsCancellationRequested() || side.empty()) co_return;

        const float reach = radius * AbilityEffects::CellWidth();
        for (const Engine::Handle<CharacterBase>& handle : side) {
            CharacterBase* ally = handle.Get();
            // The caster already has its shield and would get a second one if its side lists it.
            if (ally == nullptr || ally->IsDead() || ally == self.Get()) continue;
            if (Engine::Vector3::Distance(centre, ally->transform().position()) > reach) continue;
            ally->GainShield(ally->StatValue(StatIds::MaxHealth) * fraction);
            DropShieldOn(*ally);
        }

        co_await Engine::DelaySeconds(RecoveryFactor * duration, Engine::DelayType::RealTime, token);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError("Error activating " + abilityId + " ability: ", error);
    }
}

void AlliesGainShieldAbility::DropShieldOn(CharacterBase& ally) const {
    const Engine::Transform& head = AbilityEffects::Bone(ally, true);
    Engine::GameObject* spawned =
        AbilityEffects::Spawn(allyShieldProjectilePrefab, head.position(), ally.transform().rotation());
    Projectile* drop = spawned != nullptr ? spawned->GetComponent<Projectile>() : nullptr;
    if (drop == nullptr) return;
    const Engine::PrefabRef explosion = allyShieldExplosionPrefab;
    const Engine::Handle<CharacterBase> receiver(&ally);
    // Captures copies and a handle, not this or ally, because either may be gone when the drop
    // lands.
    drop->Init(&AbilityEffects::Bone(ally, false), DropFlightTime, [explosion, receiver] {
        if (explosion && receiver) AbilityEffects::SpawnTimed(explosion, receiver->transform().position());
    });
}

// A fraction of 0.25 shows as 25; without an owner the one-star entry is used.
std::string AlliesGainShieldAbility::GetDescription() const {
    return ReplaceValue(Description, "{val}", GetShieldMaxHealthPercentage() * 100.0f,
                        "<b><color=yellow>{0}</color></b>");
}

void AlliesGainShieldAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    AbilityEffects::ReadStarTable(reader, "shieldMaxHealthPercentage", shieldMaxHealthPercentage, 0.0f, 10.0f);
    reader.Optional("radius", radius);
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0.0f)) reader.Fail("radius", "must be above 0 cells");
    abilityParticlePrefab = AbilityEffects::ReadPrefab(reader, "abilityParticlePrefab", false);
    allyShieldProjectilePrefab = AbilityEffects::ReadPrefab(reader, "allyShieldProjectilePrefab", true);
    allyShieldExplosionPrefab = AbilityEffects::ReadPrefab(reader, "allyShieldExplosionPrefab", false);
}

} // namespace Quellor::Game
