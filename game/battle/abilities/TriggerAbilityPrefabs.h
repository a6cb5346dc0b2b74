#pragma once
// The looks of the trigger, buff and strike abilities (bursts, sparks, the stat gift's arc),
// registered by name so that ability assets can name them.

namespace Quellor::Game {

class TriggerAbilityPrefabs {
public:
    static constexpr const char* GoldBurstParticle = "gold_burst_particle";
    static constexpr const char* ShieldGainParticle = "shield_gain_particle";
    static constexpr const char* StatGainExplosion = "stat_gain_explosion";
    static constexpr const char* StatGiftProjectile = "stat_gift_projectile";
    static constexpr const char* AttackSpeedBurst = "attack_speed_burst";
    static constexpr const char* AbilityStrikeProjectile = "ability_strike_projectile";

    // Registers the templates above that are not registered yet; safe to call any number of times.
    static void RegisterPrefabs();
};

} // namespace Quellor::Game
