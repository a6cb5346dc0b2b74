#include "BaseScripts/Runtime/AudioService/AudioServiceSettings.h"

#include "BaseScripts/Runtime/AudioService/AudioConfigReader.h"
#include "BaseScripts/Runtime/AudioService/AudioLibraryLoader.h"

namespace Tovane::BaseServices::Audio {

bool LoadAudioServiceSettings(const nlohmann::ordered_json& json, const std::string& file, AudioServiceSettings& out,
                              std::string& error) {
    AudioConfigReader r(file);
    AudioServiceSettings s;
    std::string defaultLibrary, musicGroup, soundGroup;
    std::vector<std::string> libraryPaths;
    bool ok = r.Object(json, "",
                       {"defaultLibrary", "libraries", "spatialSound", "startingSoundChannels", "startingMusicChannels",
                        "defaultSoundMaxDistance", "keepAcrossScenes", "dynamicSourceAllocation", "soundChannelTemplateOverride",
                        "musicChannelTemplateOverride", "stopSoundsOnSceneLoad", "spatializationMode", "timeScaledSounds", "musicGroup",
                        "soundGroup", "saveVolumeToPreferences", "masterVolumeKey", "masterMutedKey", "musicVolumeKey", "musicMutedKey",
                        "soundVolumeKey", "soundMutedKey", "voiceVolumeKey", "voiceMutedKey"}) &&
              r.String(json, "defaultLibrary", "", defaultLibrary) && r.StringList(json, "libraries", "", libraryPaths) &&
              r.Bool(json, "spatialSound", "", s.spatialSound) &&
              r.Integer(json, "startingSoundChannels", "", s.startingSoundChannels, 0, 1024) &&
              r.Integer(json, "startingMusicChannels", "", s.startingMusicChannels, 0, 1024) &&
              r.Float(json, "defaultSoundMaxDistance", "", s.defaultSoundMaxDistance, 0.0f) &&
              r.Bool(json, "keepAcrossScenes", "", s.keepAcrossScenes) &&
              r.Bool(json, "dynamicSourceAllocation", "", s.dynamicSourceAllocation) &&
              r.String(json, "soundChannelTemplateOverride", "", s.soundChannelTemplateOverride) &&
              r.String(json, "musicChannelTemplateOverride", "", s.musicChannelTemplateOverride) &&
              r.Bool(json, "stopSoundsOnSceneLoad", "", s.stopSoundsOnSceneLoad) &&
              r.Enum(json, "spatializationMode", "", s.spatializationMode, {0, 1, 2, 3}) &&
              r.Bool(json, "timeScaledSounds", "", s.timeScaledSounds) && r.String(json, "musicGroup", "", musicGroup) &&
              r.String(json, "soundGroup", "", soundGroup) && r.Bool(json, "saveVolumeToPreferences", "", s.saveVolumeToPreferences) &&
              r.String(json, "masterVolumeKey", "", s.masterVolumeKey) && r.String(json, "masterMutedKey", "", s.masterMutedKey) &&
              r.String(json, "musicVolumeKey", "", s.musicVolumeKey) && r.String(json, "musicMutedKey", "", s.musicMutedKey) &&
              r.String(json, "soundVolumeKey", "", s.soundVolumeKey) && r.String(json, "soundMutedKey", "", s.soundMutedKey) &&
              r.String(json, "voiceVolumeKey", "", s.voiceVolumeKey) && r.String(json, "voiceMutedKey", "", s.voiceMutedKey);
    if (!ok) {
        error = r.Error();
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
            error = file + ": " + AudioConfigReader::Index("libraries", i) + ": " + libraryError;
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
