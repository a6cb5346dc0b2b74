/*
 * Plays a cast in two stages joined by the attack event: Activate chooses and faces a target,
 * starts listening and awaits the animation, and OnAttackEventReceived then launches the
 * projectile. The stages share the character and furthestCharacter handles, so both are set before
 * listening begins. The stun itself waits for the callback given to the projectile, and each step
 * checks again that the target is alive.
 */
#include "game/battle/abilities/StunFurthestEnemyAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

constexpr const char* ErrorPrefix = "Error activating StunFurthestEnemyAbility: ";

} // namespace

bool StunFurthestEnemyAbility::CanUse(CharacterBase&) { return true; }

Engine::Task<void> StunFurthestEnemyAbility::Activate(CharacterBase& caster, Engine::CancellationToken token) {
    character = &caster;
    try {
        const std::vector<Engine::Handle<CharacterBase>> opponents = AbilityEffects::OpposingSide(caster);
        if (caster.IsDead() || token.IsCancellationRequested() || opponents.empty()) co_return;
        furthestCharacter = AbilityEffects::FurthestCharacter(caster, opponents);
        // The search can come back null even for a non-empty list, so the cast ends here before
        // the caster turns or starts to listen.
        if (!furthestCharacter || furthestCharacter->IsDead()) co_return;
        AbilityEffects::Face(caster, *furthestCharacter);
        // Listening starts before the animation is awaited, because the attack event has to find
        // the handler in place while the animation plays.
        ListenAttackEvent(caster);
        co_await PlayAbilityAnimationAndWait(caster, token);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError(ErrorPrefix, error);
    }
}

void StunFurthestEnemyAbility::OnAttackEventReceived() {
    // Listening ends first, so a further attack event from the same animation cannot launch a
    // second bolt.
    StopListeningAttackEvent();
    try {
        CharacterBase* caster = character.Get();
        if (caster == nullptr || !furthestCharacter || furthestCharacter->IsDead()) return;
        const float duration = AbilityAnimationDuration(*caster);
        CharacterCombatController* brain = caster->CombatController();
        const Engine::Vector3 from =
            brain != nullptr ? brain->GetProjectileSpawnTransform().position() : caster->transform().position();
        Engine::GameObject* spawned = AbilityEffects::Spawn(projectilePrefab, from, caster->transform().rotation());
        auto* bolt = spawned != nullptr ? spawned->GetComponent<Projectile>() : nullptr;
        if (bolt == nullptr) throw std::runtime_error("the stun projectile template has no projectile");
        // The arc height applies only to a parabolic projectile; another kind of projectile is
        // used as it is.
        if (auto* arc = dynamic_cast<ParabolicProjectile*>(bolt)) arc->height = ArcHeight;
        AbilityEffects::PlayAbilitySound(*caster);
        // The bolt stuns the opponent it was aimed at, whatever a later cast of this copy picks.
        const Engine::Handle<CharacterBase> target = furthestCharacter;
        const float seconds = GetStunDuration();
        // The callback holds copies of the handle and the seconds, so it does not need this
        // ability when it runs. An animation of 1.5 seconds gives Init 0.4 * 1.5 = 0.6.
        bolt->Init(&AbilityEffects::Bone(*target, false), FlightTimeFactor * duration, [target, seconds] {
            if (target && !target->IsDead()) target->Stun(seconds);
        });
    } catch (const std::exception& error) {
        LogActivationError(ErrorPrefix, error);
    }
}

std::string StunFurthestEnemyAbility::GetDescription() const {
    return ReplaceValue(Description, "{val}", GetStunDuration(), "<b><color=yellow>{0}</color></b>");
}

void StunFurthestEnemyAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    projectilePrefab = AbilityEffects::ReadPrefab(reader, "projectilePrefab", true);
    AbilityEffects::ReadStarTable(reader, "stunDuration", stunDuration, 0.0f, 10.0f);
}

} // namespace Quellor::Game
