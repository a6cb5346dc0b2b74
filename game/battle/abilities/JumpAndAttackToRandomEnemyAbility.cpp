/*
 * A cast picks a random living opponent in range, moves the caster towards it over the length of
 * the ability animation, and deals damage when the attack event arrives. Activate is a coroutine
 * resumed once a frame, so the ability, the caster or the target may disappear between two steps;
 * handles and a lifetime watcher are tested for that. The navigation agent is off during the move,
 * and a local guard object deals with the agent and the subscription whichever exit is taken. The
 * event handler relies on character and selectedCharacter as set by Activate.
 */
#include "game/battle/abilities/JumpAndAttackToRandomEnemyAbility.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/BaseCharacterManager.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/CombatManager.h"
#include "game/battle/DamageData.h"
#include "game/battle/EnumerableUtilities.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

constexpr float SamePointDistance = 0.00001f;

// The other side's roster, dead characters included.
std::vector<CharacterBase*> OpposingCharacters(const CharacterBase& caster) {
    const BaseCharacterManager* side = AbilityEffects::OpposingRoster(caster);
    // No roster gives an empty list, so CanUse answers false and Activate ends quietly.
    return side != nullptr ? side->LiveCharacters() : std::vector<CharacterBase*>{};
}

bool FightRunning() {
    const CombatManager* combat = CombatManager::Instance();
    return combat != nullptr && combat->isCombat;
}

} // namespace

bool JumpAndAttackToRandomEnemyAbility::CanUse(CharacterBase& caster) {
    const Engine::Vector3 here = caster.transform().position();
    const std::vector<CharacterBase*> opponents = OpposingCharacters(caster);
    // Activate repeats this test, a distance equal to jumpRange included, since opponents may have
    // moved or died by then.
    return std::any_of(opponents.begin(), opponents.end(), [&](const CharacterBase* c) {
        return !c->IsDead() && Engine::Vector3::Distance(here, c->transform().position()) <= jumpRange;
    });
}

Engine::Task<void> JumpAndAttackToRandomEnemyAbility::Activate(CharacterBase& caster, Engine::CancellationToken token) {
    if (caster.IsDead() || token.IsCancellationRequested()) co_return;
    const Engine::LifetimeToken::Watcher alive = LifeToken();
    const Engine::Handle<CharacterBase> self(&caster);
    // Whatever ends the leap, the subscription goes; an agent switched off for the leap comes back
    // on while the caster lives and the fight runs (a stun would otherwise leave it frozen for the
    // rest of the fight: the combat tick skips characters whose agent is off).
    struct EndLeap {
        JumpAndAttackToRandomEnemyAbility* ability;
        Engine::LifetimeToken::Watcher alive;
        Engine::Handle<CharacterBase> caster;
        Engine::Handle<Engine::NavMeshAgent> agent;
        // Runs on normal completion too, where the agent is already on and only the subscription
        // is left to drop. The ability is touched only while it still exists.
        ~EndLeap() {
            if (!!alive.IsAlive()) ability->StopListeningAttackEvent();
            if (agent && !agent->enabled() && caster && !caster->IsDead() && FightRunning()) {
                agent->SetEnabled(true);
                agent->SetIsStopped(true);
            }
        }
    } end{this, alive, self, nullptr};
    try {
        character = &caster;
        const std::vector<CharacterBase*> opponents = OpposingCharacters(caster);
        if (opponents.empty()) co_return;
        selectedCharacter = nullptr;
        const Engine::Vector3 start = caster.transform().position();
        // There is no break: the last match in shuffled order wins, which is as random as the
        // first.
        for (CharacterBase* opponent : EnumerableUtilities::Shuffle(&opponents)) {
            if (opponent->IsDead()) continue;
            if (Engine::Vector3::Distance(start, opponent->transform().position()) <= jumpRange)
                selectedCharacter = opponent;
        }
        if (!selectedCharacter) throw std::runtime_error("No living opponent within jump range");

        AbilityEffects::Face(caster, *selectedCharacter);
        CharacterCombatController* controller = caster.CombatController();
        if (controller == nullptr) throw std::logic_error("The caster has no combat controller");
        AbilityEffects::PlayAbilitySound(caster);
        CharacterAnimationController* animation = controller->animationController.Get();
        if (animation != nullptr) animation->PlayAbilityAnimation(0);
        const float duration = AbilityAnimationDuration(caster);

        const Engine::Vector3 targetPosition = selectedCharacter->transform().position();
        const Engine::Vector3 toTarget = targetPosition - start;
        // Two points this close have no usable direction; zero makes the landing point the
        // target's own position.
        const Engine::Vector3 direction =
            toTarget.Magnitude() <= SamePointDistance ? Engine::Vector3::Zero() : toTarget.Normalized();
        // From 0 to a target at 4, with an attack distance of 1.5, the landing is at 2.5. A target
        // already closer than that, say at 1, gives -0.5, so the caster moves back.
        const Engine::Vector3 landing = targetPosition - direction * controller->GetAttackDistance();

        end.agent = controller->navMeshAgent;
        if (end.agent) end.agent->SetEnabled(false);
        ListenAttackEvent(caster);
        float timer = 0.0f;
        while (timer < duration) {
            if (token.IsCancellationRequested()) co_return;
            timer += Engine::Time::deltaTime();
            // A chosen opponent that is gone stops the movement where it is.
            if (selectedCharacter) {
                const Engine::Vector3 p = self->transform().position();
                // The step is taken from the current position, not from the start, so the leap is
                // not linear: with a duration of 1 and frames of 0.25, the share of the way left
                // is 0.75, 0.375, about 0.09, then 0.
                const float k = std::clamp(timer / duration, 0.0f, 1.0f);
                self->transform().SetPosition(p + (landing - p) * k);
            }
            co_await Engine::NextFrame();
            // After the wait the ability or the caster may be gone, so both are tested before the
            // next turn reads their members.
            if (!alive.IsAlive() || !self) co_return;
        }
        if (token.IsCancellationRequested()) co_return;
        if (end.agent) end.agent->SetEnabled(true);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError("Error activating JumpAndAttackToRandomEnemyAbility: ", error);
    }
}

void JumpAndAttackToRandomEnemyAbility::OnAttackEventReceived() {
    CharacterBase* target = selectedCharacter.Get();
    CharacterBase* caster = character.Get();
    // Distance is not checked again here; a living target is hit wherever it stands.
    if (target == nullptr || target->IsDead() || caster == nullptr) return;
    CharacterCombatController* controller = caster->CombatController();
    if (controller == nullptr) return;
    controller->SetTarget(target);
    DamageData hit(DamageType::Auto, caster->Stats(), GetCharacterStatModifiers(*caster));
    target->TakeDamage(caster, hit);
}

void JumpAndAttackToRandomEnemyAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    reader.Required("jumpRange", jumpRange);
    // Written as a negation so that NaN is rejected as well.
    if (!(jumpRange > 0.0f)) reader.Fail("jumpRange", "must be above 0");
}

} // namespace Quellor::Game
