#pragma once
// The templates of every character of the game, made from its definition: "<id>_character" (the
// board character: navigation agent, combat controller, CharacterBase, collider, bars canvas) and
// "<id>_mesh" (its model: animator, animation controller and events, bones and its drawn shape),
// and the templates of the projectiles and effects the hero controllers launch.
#include <string>

namespace Quellor::Game {

class CharacterData;

class CharacterPrefabs {
public:
    static constexpr const char* CharacterLayerName = "Character";
    static constexpr int DefaultCharacterLayer = 8;
    static constexpr const char* BaseAnimatorController = "Character";
    static constexpr const char* ArrowPrefab = "arrow_projectile";
    static constexpr const char* MagicBoltPrefab = "magic_bolt_projectile";
    static constexpr const char* CultistOrbPrefab = "cultist_orb_projectile";
    static constexpr const char* ThunderBoltPrefab = "thunder_bolt_particle";
    static constexpr const char* StarMarkerPrefabPrefix = "star_marker_";
    // The animator states whose clips set a model's ability and death durations.
    static constexpr const char* AbilityStateName = "ability_0";
    static constexpr const char* DeathStateName = "death_0";
    // Cells are one unit wide: the agent's radius keeps neighbours on adjacent cells apart.
    static constexpr float AgentRadius = 0.4f;

    // Registers the templates of every definition the config database knows (heroes and
    // monsters); a definition naming no template gets none. Call once per application.
    static void RegisterAll();
    static void Register(const CharacterData& definition);
    // The physics layer of the characters' colliders, named on first use.
    static int CharacterLayer();
    // Registers the character models' animator controllers unless they are registered already;
    // logs an error when none could be loaded.
    static void LoadAnimations();
};

} // namespace Quellor::Game
