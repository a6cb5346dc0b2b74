#include "BaseScripts/Runtime/AudioService/AudioServiceSettings.h"

#include <limits>
#include <utility>

#include "BaseScripts/Runtime/AudioService/AudioLibraryLoader.h"
#include "engine/json/AssetReader.h"

namespace Tovane::BaseServices::Audio {

bool LoadAudioServiceSettings(const nlohmann::ordered_json& json, const std::string& file, AudioServiceSettings& out,
                              std::string& error) {
    AudioServiceSettings s;
    std::string defaultLibrary, musicGroup, soundGroup;
    std::vector<std::string> libraryPaths;
    try {
        using Mode = AudioServiceSettings::SpatializeUpdateMode;
        Engine::AssetReader r(json, file);
        r.Optional("defaultLibrary", defaultLibrary);
        r.Optional("libraries", libraryPaths);
        r.Optional("spatialSound", s.spatialSound);
        r.OptionalInRange("startingSoundChannels", s.startingSoundChannels, 0, 1024);
        r.OptionalInRange("startingMusicChannels", s.startingMusicChannels, 0, 1024);
        r.OptionalInRange("defaultSoundMaxDistance", s.defaultSoundMaxDistance, 0.0f, std::numeric_limits<float>::max());
        r.Optional("keepAcrossScenes", s.keepAcrossScenes);
        r.Optional("dynamicSourceAllocation", s.dynamicSourceAllocation);
        r.Optional("soundChannelTemplateOverride", s.soundChannelTemplateOverride);
        r.Optional("musicChannelTemplateOverride", s.musicChannelTemplateOverride);
        r.Optional("stopSoundsOnSceneLoad", s.stopSoundsOnSceneLoad);
        r.OptionalOneOf("spatializationMode", s.spatializationMode,
                        {static_cast<Mode>(0), static_cast<Mode>(1), static_cast<Mode>(2), static_cast<Mode>(3)});
        r.Optional("timeScaledSounds", s.timeScaledSounds);
        r.Optional("musicGroup", musicGroup);
        r.Optional("soundGroup", soundGroup);
        r.Optional("saveVolumeToPreferences", s.saveVolumeToPreferences);
        for (auto [name, key] : {std::pair{"masterVolumeKey", &s.masterVolumeKey}, std::pair{"masterMutedKey", &s.masterMutedKey},
                                 std::pair{"musicVolumeKey", &s.musicVolumeKey}, std::pair{"musicMutedKey", &s.musicMutedKey},
                                 std::pair{"soundVolumeKey", &s.soundVolumeKey}, std::pair{"soundMutedKey", &s.soundMutedKey},
                                 std::pair{"voiceVolumeKey", &s.voiceVolumeKey}, std::pair{"voiceMutedKey", &s.voiceMutedKey}})
            r.Optional(name, *key);
        r.Finish();
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return false;
    }
    AudioLibraryLoader loader;
    std::string libraryError;
    if (!defaultLibrary.empty()) {
        s.defaultLibrary = loader.Load(defaultLibrary, libraryError);
        if (!s.defaultLibrary) {
            error = file + ": defaultLibrary: " + libraryError;
            return false;
        }
    }
    for (std::size_t i = 0; i < libraryPaths.size(); ++i) {
        auto library = loader.Load(libraryPaths[i], libraryError);
        if (!library) {
            error = file + ": " + "libraries[" + std::to_string(i) + "]" + ": " + libraryError;
            return false;
        }
        s.libraries.push_back(std::move(library));
    }
    if (!musicGroup.empty()) s.musicGroup = Engine::AudioMixerGroup::Get(musicGroup);
    if (!soundGroup.empty()) s.soundGroup = Engine::AudioMixerGroup::Get(soundGroup);
    out = std::move(s);
    return true;
}

} // namespace Tovane::BaseServices::Audio
