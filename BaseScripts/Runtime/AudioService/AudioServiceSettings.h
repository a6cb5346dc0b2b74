#pragma once
// Settings asset of the audio service: its libraries, channel counts, 3D and time-scale
// behaviour, output groups and the preference keys of the stored volumes.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "engine/audio/AudioMixerGroup.h"

namespace Tovane::BaseServices::Audio {

struct AudioServiceSettings {
    // When positioned channels move to their targets.
    enum class SpatializeUpdateMode {
        Default = 0,     // every frame
        PhysicsStep = 1, // every physics step
        LateFrame = 2,   // every frame, after the ordinary per-frame work
        Parented = 3,    // a channel becomes a child of its target and moves with it
    };

    std::shared_ptr<AudioLibrary> defaultLibrary;
    std::vector<std::shared_ptr<AudioLibrary>> libraries;
    bool spatialSound = true;
    int startingSoundChannels = 16;
    int startingMusicChannels = 3;
    float defaultSoundMaxDistance = 7;
    bool keepAcrossScenes = true;
    bool dynamicSourceAllocation = true;
    // Names of registered templates cloned for each channel; empty for a plain object.
    std::string soundChannelTemplateOverride;
    std::string musicChannelTemplateOverride;
    bool stopSoundsOnSceneLoad = false;
    SpatializeUpdateMode spatializationMode = SpatializeUpdateMode::Default;
    bool timeScaledSounds = true;
    std::shared_ptr<Engine::AudioMixerGroup> musicGroup;
    std::shared_ptr<Engine::AudioMixerGroup> soundGroup;
    bool saveVolumeToPreferences = true;
    std::string masterVolumeKey = "MASTER_VOL";
    std::string masterMutedKey = "MASTER_MUTE";
    std::string musicVolumeKey = "MUSIC_VOL";
    std::string musicMutedKey = "MUSIC_MUTE";
    std::string soundVolumeKey = "SOUND_VOL";
    std::string soundMutedKey = "SOUND_MUTE";
    std::string voiceVolumeKey = "VOICE_VOL";
    std::string voiceMutedKey = "VOICE_MUTE";
};

// Reads the settings from their JSON asset, loading the libraries it names (paths under the
// assets folder). On a bad value returns false with `error` naming the file and the field, and
// leaves `out` untouched. Unknown fields are logged as warnings and skipped.
bool LoadAudioServiceSettings(const nlohmann::ordered_json& json, const std::string& file, AudioServiceSettings& out,
                              std::string& error);

} // namespace Tovane::BaseServices::Audio
