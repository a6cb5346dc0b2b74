#pragma once
// The looks of the support, furthest-enemy and area-stun abilities (shield drop, healing seed, big
// arrow, stun bolt, bursts), registered by name so that ability assets can name them.

namespace Quellor::Game {

class SupportAbilityPrefabs {
public:
    static constexpr const char* ShieldCastParticle = "shield_wall_cast_particle";
    static constexpr const char* ShieldDropProjectile = "shield_drop_projectile";
    static constexpr const char* ShieldDropExplosion = "shield_drop_explosion";
    static constexpr const char* HealSeedProjectile = "healing_seed_projectile";
    static constexpr const char* BigArrowProjectile = "big_arrow_projectile";
    static constexpr const char* HexBoltProjectile = "hex_bolt_projectile";
    static constexpr const char* StunBoltProjectile = "stun_bolt_projectile";
    static constexpr const char* ThunderClapParticle = "thunder_clap_particle";

    // Registers the templates above that are not registered yet; safe to call any number of times.
    static void RegisterPrefabs();
};

} // namespace Quellor::Game
