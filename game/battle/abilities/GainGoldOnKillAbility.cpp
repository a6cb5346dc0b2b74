/*
 * Pays gold in response to the owner's kill event, which leaves Activate with nothing to do.
 * Listener subscribes OnKilledEnemy, which filters by side, rolls against the star level's chance,
 * pays the wallet and spawns the burst.
 */
#include "game/battle/abilities/GainGoldOnKillAbility.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/IGoldWallet.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

// killSubscription is not taken over, since its callback captures the other object's this.
GainGoldOnKillAbility::GainGoldOnKillAbility(const GainGoldOnKillAbility& other)
    : AbilityKind(other),
      goldAmount(other.goldAmount),
      goldDropChance(other.goldDropChance),
      goldBurstParticle(other.goldBurstParticle) {}

Engine::Task<void> GainGoldOnKillAbility::Activate(CharacterBase&, Engine::CancellationToken) { co_return; }

void GainGoldOnKillAbility::Listener(CharacterBase& owner) {
    BaseAbility::Listener(owner);
    killSubscription = owner.OnAnEnemyKilled.Subscribe([this](CharacterBase& killer) { OnKilledEnemy(killer); });
}

void GainGoldOnKillAbility::OnKilledEnemy(CharacterBase& killer) {
    if (!killer.IsFriend()) return;
    // The comparison is strict: at a chance of 0.25 a roll of 0.24 pays and a roll of 0.25 does
    // not.
    if (!(Engine::Random::Gameplay().Value() < GetGoldDropChance())) return;
    // Without a current wallet no gold is paid, but the burst below still appears.
    if (IGoldWallet* economy = IGoldWallet::Current()) economy->GainGold(GetGoldAmount());
    const Engine::Transform& head = AbilityEffects::Bone(killer, true);
    AbilityEffects::SpawnTimed(goldBurstParticle, head.position(), Engine::Quaternion::Identity());
}

float GainGoldOnKillAbility::GetGoldDropChance() const { return StarValue(goldDropChance); }

int GainGoldOnKillAbility::GetGoldAmount() const { return StarValue(goldAmount); }

std::string GainGoldOnKillAbility::GetDescription() const {
    // The chance is stored as a fraction and shown as a percentage, so 0.25 reads as 25. The
    // second replacement works on the result of the first, so both placeholders get filled.
    const std::string withChance = ReplaceValue(Description, "{val_1}", GetGoldDropChance() * 100.0f);
    return ReplaceValue(withChance, "{val_2}", static_cast<float>(GetGoldAmount()));
}

void GainGoldOnKillAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    AbilityEffects::ReadStarTable(reader, "goldAmount", goldAmount, 0, std::numeric_limits<int>::max());
    AbilityEffects::ReadStarTable(reader, "goldDropChance", goldDropChance, 0.0f, 1.0f);
    goldBurstParticle = AbilityEffects::ReadPrefab(reader, "goldBurstParticle");
}

} // namespace Quellor::Game
