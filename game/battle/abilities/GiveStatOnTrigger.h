#pragma once
// A passive that, each time its trigger fires, gives its star level's modifiers to the allies on
// chosen cells around its character (an arc flies to each) until its character is next set up
// for a round, or is cleared from the board.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class GiveStatOnTrigger : public AbilityKind<GiveStatOnTrigger> {
public:
    static constexpr float ProjectileFlightSeconds = 0.3f;

    // A parabolic projectile template.
    Engine::PrefabRef projectilePrefab;
    Engine::PrefabRef explosionPrefab;
    // An audio library sound name.
    std::string projectileSound;
    // One entry per modifier given; effectedStatIds holds the stat of the same entry, so the
    // bonus comes off exactly as it went on even when the owner's star level changed meanwhile.
    std::vector<Engine::Handle<CharacterBase>> effectedCharacters;
    std::vector<std::string> effectedStatIds;

    GiveStatOnTrigger() = default;
    // A copy has buffed nobody yet.
    GiveStatOnTrigger(const GiveStatOnTrigger& other);

    const char* TypeName() const override { return "GiveStatOnTrigger"; }
    bool CanUse(CharacterBase&) override { return true; }
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    // Takes the given bonuses off the allies that still exist.
    void ResetAbility(CharacterBase& character) override;
    // The trigger ends and the bonuses come off: a sold or merged owner leaves nothing behind.
    void ClearAbility(CharacterBase& character) override;

    // The character of the owner's side standing on the cell (dead ones included).
    bool GetAllyCharacterOnCordinate(Engine::Vector3Int cell, CharacterBase*& ally) const;

protected:
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;

private:
    void LaunchProjectile(CharacterBase& owner, CharacterBase& ally);
    void RemoveGivenModifiers();
};

} // namespace Quellor::Game
