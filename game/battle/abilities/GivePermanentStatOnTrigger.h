#pragma once
// A passive that, each time its trigger fires, adds its star level's modifiers to a bonus its
// character keeps for the rest of its life in the battle scene (one modifier per stat, growing).
#include <vector>

#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

class GivePermanentStatOnTrigger : public AbilityKind<GivePermanentStatOnTrigger> {
public:
    static constexpr float ExplosionDelaySeconds = 0.1f;

    Engine::PrefabRef explosionPrefab;
    // The bonus gathered so far, one entry per stat id; a copy starts with none.
    std::vector<StatModifier> statModifiers;

    GivePermanentStatOnTrigger() = default;
    GivePermanentStatOnTrigger(const GivePermanentStatOnTrigger& other);

    const char* TypeName() const override { return "GivePermanentStatOnTrigger"; }
    bool CanUse(CharacterBase&) override { return true; }
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;

protected:
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;
};

} // namespace Quellor::Game
