/*
 * Activate picks one ally and starts the ability animation, and the attack event raised during
 * that animation launches the projectile. The two halves share the fields character and
 * healTarget, so both are set before the subscription starts. The heal itself runs in a callback
 * handed to the projectile, which works on its own copies of the target and the fraction. Errors
 * in either half are logged rather than passed on.
 */
#include "game/battle/abilities/HealAllyAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "engine/json/AssetReader.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

constexpr const char* ErrorPrefix = "Error activating HealAllyAbility: ";

} // namespace

bool HealAllyAbility::CanUse(CharacterBase&) { return true; }

// One pass over the list, so order matters. With (maximum, share left) of (100, 0.5), (200, 0.4),
// (300, 0.45) the second wins, since 0.45 is not below 0.4; swap the last two and the one with 300
// wins. Ties keep the earlier member.
CharacterBase* HealAllyAbility::ChooseTarget(const std::vector<Engine::Handle<CharacterBase>>& characters) {
    CharacterBase* chosen = nullptr;
    float bestMaxHealth = 0.0f;
    float bestFraction = 1.0f;
    for (const Engine::Handle<CharacterBase>& handle : characters) {
        CharacterBase* candidate = handle.Get();
        if (candidate == nullptr || candidate->IsDead()) continue;
        const float maxHealth = candidate->StatValue(StatIds::MaxHealth);
        // A maximum of zero or less counts as full health, which avoids the division.
        const float fraction = maxHealth > 0.0f ? candidate->CurrentHealth / maxHealth : 1.0f;
        if (chosen == nullptr || (maxHealth > bestMaxHealth && fraction < bestFraction)) {
            chosen = candidate;
            bestMaxHealth = maxHealth;
            bestFraction = fraction;
        }
    }
    return chosen;
}

Engine::Task<void> HealAllyAbility::Activate(CharacterBase& caster, Engine::CancellationToken token) {
    character = &caster;
    try {
        const std::vector<Engine::Handle<CharacterBase>> side = AbilityEffects::OwnSide(caster);
        if (caster.IsDead() || token.IsCancellationRequested()) co_return;
        healTarget = ChooseTarget(side);
        if (!healTarget) co_return;
        // Subscribed before the animation starts, so that its hit moment cannot pass unheard.
        ListenAttackEvent(caster);
        AbilityEffects::Face(caster, *healTarget);
        co_await PlayAbilityAnimationAndWait(caster, token);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError(ErrorPrefix, error);
    }
}

void HealAllyAbility::OnAttackEventReceived() {
    // Unsubscribing first limits a cast to one seed, even if a later step throws.
    StopListeningAttackEvent();
    try {
        CharacterBase* caster = character.Get();
        if (!healTarget || caster == nullptr) return;
        CharacterCombatController* brain = caster->CombatController();
        const Engine::Vector3 from =
            brain != nullptr ? brain->GetProjectileSpawnTransform().position() : caster->transform().position();
        Engine::GameObject* spawned = AbilityEffects::Spawn(projectilePrefab, from, caster->transform().rotation());
        auto* seed = spawned != nullptr ? spawned->GetComponent<Projectile>() : nullptr;
        if (seed == nullptr) throw std::runtime_error("the heal projectile template has no projectile");
        if (auto* arc = dynamic_cast<ParabolicProjectile*>(seed)) arc->height = ArcHeight;
        AbilityEffects::PlayAbilitySound(*caster);
        // The seed heals the ally chosen for it, whatever a later cast of this copy picks.
        const Engine::Handle<CharacterBase> target = healTarget;
        const float fraction = GetHealPercent();
        // The flight takes 0.4 of the animation time, so 1.5 s gives 0.6 s. Maximum health is read
        // on landing: 800 at a fraction of 0.25 heals 200, and an ally that died or vanished
        // meanwhile gets nothing.
        seed->Init(&AbilityEffects::Bone(*target, false),
                   FlightTimeFactor * AbilityAnimationDuration(*caster), [target, fraction] {
                       if (!target || target->IsDead()) return;
                       target->Heal(target->StatValue(StatIds::MaxHealth) * fraction);
                   });
    } catch (const std::exception& error) {
        LogActivationError(ErrorPrefix, error);
    }
}

std::string HealAllyAbility::GetDescription() const {
    // A fraction of 0.25 is shown as 25.
    return ReplaceValue(Description, "{val}", GetHealPercent() * 100.0f, "<b><color=green>{0}</color></b>");
}

void HealAllyAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    projectilePrefab = AbilityEffects::ReadPrefab(reader, "projectilePrefab", true);
    AbilityEffects::ReadStarTable(reader, "healPercents", healPercents, 0.0f, 10.0f);
}

} // namespace Quellor::Game
