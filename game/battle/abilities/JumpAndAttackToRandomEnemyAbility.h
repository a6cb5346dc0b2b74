#pragma once
// Leaps at a random opponent within reach, lands at attack distance in front of it and strikes it
// at the hit moment of the ability animation. The leap is moved frame by frame in game time while
// the caster's navigation agent is off.
#include "engine/core/Object.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class JumpAndAttackToRandomEnemyAbility : public AbilityKind<JumpAndAttackToRandomEnemyAbility, AnimationAbility> {
public:
    // Reach of the leap in world units (straight-line distance).
    float jumpRange = 4.0f;
    // The opponent chosen by the latest cast.
    Engine::Handle<CharacterBase> selectedCharacter;

    const char* TypeName() const override { return "JumpAndAttackToRandomEnemyAbility"; }
    // True when a living opponent stands within jumpRange.
    bool CanUse(CharacterBase& character) override;
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;

protected:
    void OnAttackEventReceived() override;
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;
};

} // namespace Quellor::Game
