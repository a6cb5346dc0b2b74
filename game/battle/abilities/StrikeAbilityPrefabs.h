#pragma once
// The effect templates of the strike abilities (the channelled beam, its hit glow, the summoning
// burst), registered by name so that ability assets can name them.

namespace Quellor::Game {

class StrikeAbilityPrefabs {
public:
    static constexpr const char* DarkChannelBeam = "dark_channel_beam";
    static constexpr const char* DarkChannelHit = "dark_channel_hit";
    static constexpr const char* SummonBurst = "summon_burst";

    // Registers every template that is not registered yet; safe to call again.
    static void RegisterPrefabs();
};

} // namespace Quellor::Game
