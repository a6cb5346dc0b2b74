/*
 * Waits for the attack event of a cast's animation and turns it into either a new summon or a
 * shield for the existing ones. The summons list drives that choice: its length, not the number
 * still alive, is compared with the limit, and an entry is added only once a manager has created
 * the monster. SummonBeast reports a missing definition by throwing, which OnAttackEventReceived
 * catches and logs. ResetAbility and ClearAbility both empty the list through RemoveSummons, which
 * makes summoning possible again.
 */
#include "game/battle/abilities/SummonMonsterAbility.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/content/CharacterData.h"
#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"
#include "game/content/GameCharacterData.h"
#include "game/content/ItemData.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

void SpawnBurst(const Engine::PrefabRef& burst, const CharacterBase& caster) {
    AbilityEffects::SpawnTimed(burst, AbilityEffects::Bone(caster, true).position());
}

} // namespace

Engine::Task<void> SummonMonsterAbility::Activate(CharacterBase& caster, Engine::CancellationToken token) {
    if (caster.IsDead() || token.IsCancellationRequested()) co_return;
    try {
        ListenAttackEvent(caster);
        co_await PlayAbilityAnimationAndWait(caster, token);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError("Error activating " + AbilityId + " ability: ", error);
    }
}

void SummonMonsterAbility::OnAttackEventReceived() {
    CharacterBase* caster = character.Get();
    if (caster == nullptr || caster->IsDead()) return;
    // The hit moment runs inside the animation's event; a failure ends only this effect.
    try {
        SpawnBurst(summonParticle, *caster);
        AbilityEffects::PlaySound(summonSFX);
        // With a limit of 2, the first two successful summons fill the list and the next hit
        // moment goes on to the shields. A hit that finds no free cell adds nothing, so the
        // following one tries to summon again.
        if (static_cast<int>(summons.size()) < maxSummonCount) {
            SummonBeast(*caster);
            return;
        }
        // Handles of destroyed summons test false and are skipped. A summon with 800 maximum
        // health gains 800 * 0.1 = 80 shield.
        for (const Engine::Handle<CharacterBase>& summon : summons)
            if (summon) summon->GainShield(summon->StatValue(StatIds::MaxHealth) * ShieldMaxHealthShare);
    } catch (const std::exception& error) {
        LogActivationError("Error activating " + AbilityId + " ability: ", error);
    }
}

void SummonMonsterAbility::SummonBeast(CharacterBase& caster) {
    // The sound comes before the search for a cell, so it plays even when no monster appears.
    AbilityEffects::PlayAbilitySound(caster);
    const GridController* grid = GridController::Instance();
    // A missing grid and a search without a result both leave the cell empty and end in the same
    // warning.
    const std::optional<Engine::Vector3Int> cell =
        grid != nullptr ? grid->GetClosestEmptyCoord(grid->CalculateCoordFromPosition(caster.transform().position()))
                        : std::nullopt;
    if (!cell) {
        Engine::Log::Warning("No empty cell found to summon monster.");
        return;
    }
    if (monsterCharacterData == nullptr) throw std::logic_error("The ability names no monster to summon");
    GameCharacterData record;
    record.characterId = monsterCharacterData->id;
    record.coordinate = *cell;
    record.starCount = caster.StarCount;
    CharacterBase* summon = nullptr;
    // Each side has its own manager, and the new monster must join the caster's side. If that
    // manager does not exist, summon stays null.
    if (caster.IsFriend()) {
        if (GameCharacterManager* roster = GameCharacterManager::Instance())
            summon = roster->CreateCharacterWithGameCharacterData(record, true, true);
    } else if (EnemyManager* enemies = EnemyManager::Instance()) {
        summon = enemies->CreateCharacterWithGameCharacterData(record, true);
    }
    if (summon == nullptr) return;
    summons.emplace_back(summon);
    // As the fight's start does for the characters present then.
    if (CharacterCombatController* controller = summon->CombatController())
        if (Engine::NavMeshAgent* agent = controller->NavMeshAgent()) {
            agent->SetEnabled(true);
            agent->SetIsStopped(true);
        }
}

void SummonMonsterAbility::RemoveSummons() {
    // The list is moved out first, so the loop does not depend on the member if removing a
    // character leads back here.
    const std::vector<Engine::Handle<CharacterBase>> removed = std::move(summons);
    summons.clear();
    GameCharacterManager* roster = GameCharacterManager::Instance();
    for (const Engine::Handle<CharacterBase>& handle : removed) {
        CharacterBase* summon = handle.Get();
        // Summons already gone or on their way out are skipped, which prevents a second removal.
        // For the rest, the items come off first, one from the front at a time, before the
        // character is removed.
        if (summon == nullptr || summon->IsDestroyRequested() || summon->gameObject().IsDestroyRequested()) continue;
        while (!summon->EquippedItems().empty()) summon->RemoveItem(summon->EquippedItems().front().get());
        // Enemy summons are the enemy side's; its list drops them by handle once they are gone.
        if (roster != nullptr && summon->IsFriend())
            roster->RemoveCharacter(*summon);
        else
            Engine::Destroy(&summon->gameObject());
    }
}

void SummonMonsterAbility::ResetAbility(CharacterBase&) { RemoveSummons(); }

void SummonMonsterAbility::ClearAbility(CharacterBase& owner) {
    AnimationAbility::ClearAbility(owner);
    RemoveSummons();
}

void SummonMonsterAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) {
    std::string monsterId;
    reader.Required("monsterCharacterData", monsterId);
    monsterCharacterData = database.FindCharacter(monsterId);
    if (monsterCharacterData == nullptr)
        reader.Fail("monsterCharacterData", "'" + monsterId + "' is not a known character");
    reader.Optional("summonSFX", summonSFX);
    summonParticle = AbilityEffects::ReadPrefab(reader, "summonParticle");
    reader.Optional("maxSummonCount", maxSummonCount);
    // A limit below 1 would send every hit moment straight to the shields, with no summon to
    // receive them.
    if (maxSummonCount < 1) reader.Fail("maxSummonCount", "must be at least 1");
}

} // namespace Quellor::Game
