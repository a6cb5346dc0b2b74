#pragma once
// The effect templates of the strike abilities (the channelled beam, its hit glow, the summoning
// burst), registered by name so that ability assets can name them, and the sounds those
// abilities play through the audio service.
#include <string>

#include "engine/core/Prefab.h"

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class StrikeAbilityPrefabs {
public:
    static constexpr const char* DarkChannelBeam = "dark_channel_beam";
    static constexpr const char* DarkChannelHit = "dark_channel_hit";
    static constexpr const char* SummonBurst = "summon_burst";

    // Registers every template that is not registered yet; safe to call again.
    static void Register();
    // The template of that name (registering the strike templates first), or null.
    static Engine::PrefabRef Find(const std::string& name);
    static bool Has(const std::string& name);

    // Through the audio service, without a position; nothing without a sound or a service.
    static void PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound);
    static void StopSoundInstantly(Tovane::BaseServices::Audio::SoundFileObject* sound);
    // A sound of the audio library by its asset name; empty names play nothing.
    static void PlaySound(const std::string& soundName);
};

} // namespace Quellor::Game
