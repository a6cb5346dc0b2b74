#pragma once
// The looks and shared chores of the support, furthest-enemy and area-stun abilities: their named
// templates (shield drop, healing seed, big arrow, stun bolt, bursts), strict readers for their
// asset fields, pooled spawning, bones, sounds, and the sides and distances they work with.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/battle/ConfigReader.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Quellor::Game {

class CharacterBase;

class SupportAbilityEffects {
public:
    static constexpr const char* ShieldCastParticle = "shield_wall_cast_particle";
    static constexpr const char* ShieldDropProjectile = "shield_drop_projectile";
    static constexpr const char* ShieldDropExplosion = "shield_drop_explosion";
    static constexpr const char* HealSeedProjectile = "healing_seed_projectile";
    static constexpr const char* BigArrowProjectile = "big_arrow_projectile";
    static constexpr const char* HexBoltProjectile = "hex_bolt_projectile";
    static constexpr const char* StunBoltProjectile = "stun_bolt_projectile";
    static constexpr const char* ThunderClapParticle = "thunder_clap_particle";

    static constexpr std::size_t StarLevels = 4;

    // Registers the templates above that are not registered yet; safe to call any number of times.
    static void RegisterPrefabs();

    // The template named by string member `name`. Absent or empty: null when `required` is false,
    // refused otherwise; an unknown name is refused.
    static Engine::PrefabRef ReadPrefab(ConfigReader& reader, std::string_view name, bool required);
    // A required table of one entry per star level, each within [min, max].
    static void ReadStarTable(ConfigReader& reader, std::string_view name, std::vector<float>& out, float min,
                              float max);

    // A copy from the pool service (a plain instance without one) placed at `position`; null
    // without a template.
    static Engine::GameObject* Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                     Engine::Quaternion rotation);
    // A pooled burst handed back after its particle system's cycle.
    static void SpawnTimed(const Engine::PrefabRef& prefab, Engine::Vector3 position);

    // The head or chest bone of the character's model, or its own transform without one.
    static Engine::Transform& Bone(const CharacterBase& character, bool head);
    // The caster's combat-controller ability sound, played without a position (nothing without one).
    static void PlayAbilitySound(const CharacterBase& caster);
    // Turns the character to look at `target` (nothing when it stands on the same spot).
    static void Face(CharacterBase& character, const CharacterBase& target);

    // The roster holding the character's side, and the one holding its opponents, as handles in
    // roster order (destroyed characters read null; dead ones are still there).
    static std::vector<Engine::Handle<CharacterBase>> OwnSide(const CharacterBase& character);
    static std::vector<Engine::Handle<CharacterBase>> OpposingSide(const CharacterBase& character);
    // The x size of the board grid's cells (1 without a grid).
    static float CellWidth();
    // The living opponent farthest from the caster, strictly: ties keep the earlier one and an
    // opponent on the caster's own position is never chosen. Null when there is none.
    static CharacterBase* FurthestCharacter(const CharacterBase& caster,
                                            const std::vector<Engine::Handle<CharacterBase>>& characters);
};

} // namespace Quellor::Game
