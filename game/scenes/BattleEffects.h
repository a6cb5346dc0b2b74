#pragma once
// The fight's shared effects, given to a battle scene's managers by its builder: the hit and stun
// particles every board character spawns (held by the player roster) and the sound of the fight's
// start (held by the combat manager). The templates are registered with the scenes.
namespace Quellor::Game {

class CombatManager;
class GameCharacterManager;

struct BattleEffects {
    static constexpr const char* PhysicalHitParticle = "hit_physical_particle";
    static constexpr const char* CriticalPhysicalHitParticle = "hit_physical_critical_particle";
    static constexpr const char* MagicalHitParticle = "hit_magical_particle";
    static constexpr const char* CriticalMagicalHitParticle = "hit_magical_critical_particle";
    static constexpr const char* StunParticle = "stun_particle";
    // The audio library's sound of the fight's start.
    static constexpr const char* CombatStartSound = "combat-start";

    static void RegisterTemplates();
    // Sets the particle templates on the roster and the start sound on the fight; without an
    // audio service the fight starts silently, and a library without that sound is logged.
    static void Build(GameCharacterManager& roster, CombatManager& combat);
};

} // namespace Quellor::Game
