#pragma once
// The looks of the trigger, buff and strike abilities (bursts, sparks, the stat gift's arc) as
// named templates, and the small chores their effects share: a pooled burst handed back after its
// cycle, a bone of a character, a sound by name, a template named by an asset.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/battle/ConfigReader.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class CharacterBase;
class Projectile;

class TriggerAbilityEffects {
public:
    static constexpr const char* GoldBurstParticle = "gold_burst_particle";
    static constexpr const char* ShieldGainParticle = "shield_gain_particle";
    static constexpr const char* StatGainExplosion = "stat_gain_explosion";
    static constexpr const char* StatGiftProjectile = "stat_gift_projectile";
    static constexpr const char* AttackSpeedBurst = "attack_speed_burst";
    static constexpr const char* AbilityStrikeProjectile = "ability_strike_projectile";

    // Registers the templates above that are not registered yet; safe to call any number of times.
    static void RegisterPrefabs();

    // The template named by the optional string member `name`: null when the member is absent or
    // empty; an unknown name refuses the asset.
    static Engine::PrefabRef ReadPrefab(ConfigReader& reader, std::string_view name);

    // A required per-star table: one entry per star level a character can reach, each within
    // [min, max].
    template <class T>
    static void ReadStarTable(ConfigReader& reader, std::string_view name, std::vector<T>& out, T min, T max) {
        reader.Required(name, out);
        if (out.size() != StarLevels) reader.Fail(name, "must hold " + std::to_string(StarLevels) + " entries, one per star level");
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!(out[i] >= min && out[i] <= max))
                reader.FailAt(name, i, "must lie between " + std::to_string(min) + " and " + std::to_string(max));
    }
    static constexpr std::size_t StarLevels = 4;

    // A pooled copy placed at `position` (relative to `parent` when given), handed back to the
    // pool after its particle system's cycle (at once without one). Null without a pool service,
    // a template or room in its pool.
    static Engine::GameObject* SpawnTimed(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                          Engine::Quaternion rotation, Engine::Transform* parent = nullptr);

    // A projectile from the pool (a plain copy without a pool service), not yet started; null when
    // the template has no projectile component.
    static Projectile* SpawnProjectile(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                       Engine::Quaternion rotation);

    // The head or chest bone of the character's model, or its own transform when it has none.
    static Engine::Transform& Bone(const CharacterBase& character, bool head);

    // Plays without a position; nothing without a sound or an audio service.
    static void PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound);
    static void PlaySound(const std::string& soundName);
    // The ability sound of the character's combat controller (may be none).
    static Tovane::BaseServices::Audio::SoundFileObject* AbilitySoundOf(const CharacterBase& character);
};

} // namespace Quellor::Game
