#pragma once
// Calls a monster of the caster's side and star level onto the free cell nearest to it at the
// ability animation's hit moment, up to `maxSummonCount` a round, then shields the summons instead.
// Summons go at the caster's next round set-up, or with the caster when it is sold or removed.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class CharacterData;

class SummonMonsterAbility : public AbilityKind<SummonMonsterAbility, AnimationAbility> {
public:
    // Share of a summon's maximum health given as shield by a cast past the summon count.
    static constexpr float ShieldMaxHealthShare = 0.1f;

    // The summoned monster's definition; only its id is used (the roster looks it up).
    const CharacterData* monsterCharacterData = nullptr;
    // The audio library's name of the sound of each hit moment; may be empty.
    std::string summonSFX;
    // The burst template; may be none.
    Engine::PrefabRef summonParticle;
    int maxSummonCount = 1;
    // Everything this copy summoned since the last round set-up, dead ones included.
    std::vector<Engine::Handle<CharacterBase>> summons;

    const char* TypeName() const override { return "SummonMonsterAbility"; }
    bool CanUse(CharacterBase&) override { return true; }
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    void SummonBeast(CharacterBase& character);
    void ResetAbility(CharacterBase& character) override;
    void ClearAbility(CharacterBase& character) override;

protected:
    void OnAttackEventReceived() override;
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;

private:
    void RemoveSummons();
};

} // namespace Quellor::Game
