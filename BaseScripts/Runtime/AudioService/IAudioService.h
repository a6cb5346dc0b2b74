#pragma once
// Sounds and music played from sound assets or by name, with volume channels. The enumeration
// forms take a value of the default library's generated enumeration (its index in the list);
// where a channel is given, the sound plays on it and the asset's instance limit is skipped.
#include <string>

#include "BaseScripts/Runtime/AudioService/AudioEnumValue.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Engine {
class Transform;
}

namespace Tovane::BaseServices::Audio {

class AudioLibrary;
class AudioServiceInternal;
class MusicChannelHelper;
class MusicFileObject;
class SoundChannelHelper;
class SoundFileObject;
struct AudioServiceSettings;

class IAudioService {
public:
    using Transform = Engine::Transform;
    using Vector3 = Engine::Vector3;

    virtual ~IAudioService() = default;

    // The channel used, or null when nothing plays.
    virtual SoundChannelHelper* PlaySound(const AudioEnumValue& sound, Transform* target, SoundChannelHelper* channel) = 0;
    virtual SoundChannelHelper* PlaySound(const AudioEnumValue& sound, Vector3 position, SoundChannelHelper* channel) = 0;
    virtual SoundChannelHelper* PlaySound(SoundFileObject* sound, Transform* target, SoundChannelHelper* channel) = 0;
    virtual SoundChannelHelper* PlaySound(SoundFileObject* sound, Vector3 position, SoundChannelHelper* channel) = 0;
    // By asset name, from the named library (the default one when the name is blank); no target.
    virtual SoundChannelHelper* PlaySound(const std::string& filename, const std::string& libraryName = {}) = 0;

    virtual void StopSound(const AudioEnumValue& sound, Transform* target, bool stopInstantly) = 0;
    virtual void StopSound(const AudioEnumValue& sound, Vector3 position, bool stopInstantly) = 0;
    virtual void StopSound(SoundFileObject* sound, Transform* target, bool stopInstantly) = 0;
    virtual void StopSound(SoundFileObject* sound, Vector3 position, bool stopInstantly) = 0;
    virtual void StopAllSounds(bool stopInstantly) = 0;

    // Whether the sound was playing (and is now stopped).
    virtual bool StopSoundIfPlaying(const AudioEnumValue& sound, Transform* target, bool stopInstantly) = 0;
    virtual bool StopSoundIfPlaying(const AudioEnumValue& sound, Vector3 position, bool stopInstantly) = 0;
    virtual bool StopSoundIfPlaying(SoundFileObject* sound, Transform* target, bool stopInstantly) = 0;
    virtual bool StopSoundIfPlaying(SoundFileObject* sound, Vector3 position, bool stopInstantly) = 0;

    virtual bool IsSoundPlaying(const AudioEnumValue& sound, Transform* target) = 0;
    virtual bool IsSoundPlaying(const AudioEnumValue& sound, Vector3 position) = 0;
    virtual bool IsSoundPlaying(SoundFileObject* sound, Transform* target) = 0;
    virtual bool IsSoundPlaying(SoundFileObject* sound, Vector3 position) = 0;

    // True and the first channel playing the sound, else false and null.
    virtual bool TryGetPlayingSound(const AudioEnumValue& sound, SoundChannelHelper*& channel) = 0;
    virtual bool TryGetPlayingSound(SoundFileObject* sound, SoundChannelHelper*& channel) = 0;

    // Returns the main music channel, whichever channel plays.
    virtual MusicChannelHelper* PlayMusic(const AudioEnumValue& music, bool isMainMusic) = 0;
    virtual MusicChannelHelper* PlayMusic(MusicFileObject* music, bool isMainMusic) = 0;
    virtual MusicChannelHelper* PlayMusic(const AudioEnumValue& music, Transform* target, MusicChannelHelper* channel) = 0;
    virtual MusicChannelHelper* PlayMusic(const AudioEnumValue& music, Vector3 position, MusicChannelHelper* channel) = 0;
    virtual MusicChannelHelper* PlayMusic(MusicFileObject* music, Transform* target, MusicChannelHelper* channel) = 0;
    virtual MusicChannelHelper* PlayMusic(MusicFileObject* music, Vector3 position, MusicChannelHelper* channel) = 0;
    virtual MusicChannelHelper* PlayMusic(const std::string& fileName, const std::string& libraryName = {}) = 0;

    virtual MusicChannelHelper* FadeMusicIn(const AudioEnumValue& music, float fadeInTime, bool isMainmusic) = 0;
    virtual MusicChannelHelper* FadeMusicIn(MusicFileObject* music, float fadeInTime, bool isMainmusic) = 0;
    virtual MusicChannelHelper* FadeMainMusicOut(float fadeOutTime) = 0;
    virtual MusicChannelHelper* FadeMusicOut(const AudioEnumValue& music, float fadeOutTime) = 0;
    virtual MusicChannelHelper* FadeMusicOut(MusicChannelHelper* channel, float fadeOutTime) = 0;

    virtual bool IsMusicPlaying(const AudioEnumValue& music) = 0;
    virtual bool IsMusicPlaying(MusicFileObject* music) = 0;
    virtual bool TryGetPlayingMusic(const AudioEnumValue& music, MusicChannelHelper*& channel) = 0;
    virtual bool TryGetPlayingMusic(MusicFileObject* music, MusicChannelHelper*& channel) = 0;

    // The stopped channel, or null.
    virtual MusicChannelHelper* StopMusic(const AudioEnumValue& music, Transform* target, bool stopInstantly) = 0;
    virtual MusicChannelHelper* StopMusic(const AudioEnumValue& music, Vector3 position, bool stopInstantly) = 0;
    virtual MusicChannelHelper* StopMusic(MusicFileObject* music, Transform* target, bool stopInstantly) = 0;
    virtual MusicChannelHelper* StopMusic(MusicFileObject* music, Vector3 position, bool stopInstantly) = 0;
    virtual bool StopMusicIfPlaying(const AudioEnumValue& music, Transform* target, bool stopInstantly) = 0;
    virtual bool StopMusicIfPlaying(const AudioEnumValue& music, Vector3 position, bool stopInstantly) = 0;
    virtual bool StopMusicIfPlaying(MusicFileObject* music, Transform* target, bool stopInstantly) = 0;
    virtual bool StopMusicIfPlaying(MusicFileObject* music, Vector3 position, bool stopInstantly) = 0;
    virtual void StopAllMusic(bool stopInstantly) = 0;

    virtual void MuteAll(bool value) = 0;
    virtual void MuteMusic(bool value) = 0;
    virtual void MuteSound(bool value) = 0;
    virtual void MuteVoice(bool value) = 0;

    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float value) = 0;
    virtual bool MusicMuted() const = 0;
    virtual void SetMusicMuted(bool value) = 0;
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float value) = 0;
    virtual bool SoundMuted() const = 0;
    virtual void SetSoundMuted(bool value) = 0;
    virtual float VoiceVolume() const = 0;
    virtual void SetVoiceVolume(float value) = 0;
    virtual bool VoiceMuted() const = 0;
    virtual void SetVoiceMuted(bool value) = 0;

    // The default library, or null.
    virtual AudioLibrary* Library() const = 0;

    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;

    virtual bool Initialized() const = 0;
    virtual AudioServiceInternal* InternalInstance() const = 0;
    virtual MusicChannelHelper* MainMusicHelper() const = 0;
    virtual AudioServiceSettings* Settings() const = 0;

    virtual Engine::Event<>& OnAudioServiceInitialized() = 0;
    virtual Engine::Event<SoundFileObject*>& OnSoundPlayed() = 0;
    virtual Engine::Event<SoundFileObject*>& OnVoicePlayed() = 0;
    virtual Engine::Event<MusicFileObject*>& OnMusicPlayed() = 0;
    virtual Engine::Event<float>& OnMasterVolumeChanged() = 0;
    virtual Engine::Event<float>& OnMusicVolumeChanged() = 0;
    virtual Engine::Event<float>& OnSoundVolumeChanged() = 0;
    virtual Engine::Event<float>& OnVoiceVolumeChanged() = 0;
};

} // namespace Tovane::BaseServices::Audio
