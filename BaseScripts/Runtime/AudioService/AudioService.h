/*
 * Turns play, stop and fade requests into calls on an AudioServiceInternal, which holds the
 * channels. The overloads differ in how the asset is given (an enum value, the asset itself, or a
 * file name with an optional library name) and in where it sounds (a Transform or a fixed
 * position). Traffic also runs back: the manager reads Settings() from this object and raises
 * OnSoundPlayed and OnMusicPlayed through its accessors once a channel has started. Manager and
 * listener are held by handle, so their accessors can return null.
 */
#pragma once
// The audio service: plays the game's sounds and music and keeps its volume channels. It finds
// assets by library, name or index, raises the volume callbacks, looks for the scene's audio
// listener and hooks every scene load; the channel manager on its "AudioService" object does
// the playing. The service built last that still exists is the running one, which the audio
// components and assets play through.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"
#include "BaseScripts/Runtime/AudioService/AudioServiceSettings.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/BaseService.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/events/Subscription.h"

namespace Tovane::BaseServices::Audio {

class AudioService : public BaseService, public IAudioService {
public:
    // `debugLog` is the locator's switch of the listener search's lines.
    AudioService(AudioServiceSettings* settings, bool debugLog);
    ~AudioService() override;

    // The running audio service; null while none exists.
    static AudioService* Instance();

    // In the manager's play path a null channel asks for a free one and applies the asset's
    // instance limit. A channel passed in is used as it is, even when busy, and is not counted
    // toward the limit. The result is null when the asset is null or no channel can be had.
    SoundChannelHelper* PlaySound(const AudioEnumValue& sound, Transform* target, SoundChannelHelper* channel) override;
    SoundChannelHelper* PlaySound(const AudioEnumValue& sound, Vector3 position, SoundChannelHelper* channel) override;
    SoundChannelHelper* PlaySound(SoundFileObject* sound, Transform* target, SoundChannelHelper* channel) override;
    SoundChannelHelper* PlaySound(SoundFileObject* sound, Vector3 position, SoundChannelHelper* channel) override;
    // A default argument is picked by the static type of the pointer or reference, not by the
    // override that runs, so it has to stay equal to any default IAudioService declares.
    SoundChannelHelper* PlaySound(const std::string& filename, const std::string& libraryName = {}) override;
    // The manager stops at most one channel per call, the first match in its pool: with three
    // copies playing, one call leaves two. A null target matches wherever the sound plays.
    void StopSound(const AudioEnumValue& sound, Transform* target, bool stopInstantly) override;
    void StopSound(const AudioEnumValue& sound, Vector3 position, bool stopInstantly) override;
    void StopSound(SoundFileObject* sound, Transform* target, bool stopInstantly) override;
    void StopSound(SoundFileObject* sound, Vector3 position, bool stopInstantly) override;
    void StopAllSounds(bool stopInstantly) override;
    // The manager takes the result from a check made before the stop, so it tells whether the
    // sound was playing, not whether it is silent now.
    bool StopSoundIfPlaying(const AudioEnumValue& sound, Transform* target, bool stopInstantly) override;
    bool StopSoundIfPlaying(const AudioEnumValue& sound, Vector3 position, bool stopInstantly) override;
    bool StopSoundIfPlaying(SoundFileObject* sound, Transform* target, bool stopInstantly) override;
    bool StopSoundIfPlaying(SoundFileObject* sound, Vector3 position, bool stopInstantly) override;
    bool IsSoundPlaying(const AudioEnumValue& sound, Transform* target) override;
    bool IsSoundPlaying(const AudioEnumValue& sound, Vector3 position) override;
    bool IsSoundPlaying(SoundFileObject* sound, Transform* target) override;
    bool IsSoundPlaying(SoundFileObject* sound, Vector3 position) override;
    bool TryGetPlayingSound(const AudioEnumValue& sound, SoundChannelHelper*& channel) override;
    bool TryGetPlayingSound(SoundFileObject* sound, SoundChannelHelper*& channel) override;
    // The manager returns the main music channel whether or not this play went to it; the
    // overloads with a target or position return the channel that plays.
    MusicChannelHelper* PlayMusic(const AudioEnumValue& music, bool isMainMusic) override;
    MusicChannelHelper* PlayMusic(MusicFileObject* music, bool isMainMusic) override;
    MusicChannelHelper* PlayMusic(const AudioEnumValue& music, Transform* target, MusicChannelHelper* channel) override;
    MusicChannelHelper* PlayMusic(const AudioEnumValue& music, Vector3 position, MusicChannelHelper* channel) override;
    MusicChannelHelper* PlayMusic(MusicFileObject* music, Transform* target, MusicChannelHelper* channel) override;
    MusicChannelHelper* PlayMusic(MusicFileObject* music, Vector3 position, MusicChannelHelper* channel) override;
    MusicChannelHelper* PlayMusic(const std::string& fileName, const std::string& libraryName = {}) override;
    MusicChannelHelper* FadeMusicIn(const AudioEnumValue& music, float fadeInTime, bool isMainmusic) override;
    MusicChannelHelper* FadeMusicIn(MusicFileObject* music, float fadeInTime, bool isMainmusic) override;
    // The main channel is the first music channel made at startup. When there is none, the manager
    // warns and returns null.
    MusicChannelHelper* FadeMainMusicOut(float fadeOutTime) override;
    MusicChannelHelper* FadeMusicOut(const AudioEnumValue& music, float fadeOutTime) override;
    MusicChannelHelper* FadeMusicOut(MusicChannelHelper* channel, float fadeOutTime) override;
    bool IsMusicPlaying(const AudioEnumValue& music) override;
    bool IsMusicPlaying(MusicFileObject* music) override;
    bool TryGetPlayingMusic(const AudioEnumValue& music, MusicChannelHelper*& channel) override;
    bool TryGetPlayingMusic(MusicFileObject* music, MusicChannelHelper*& channel) override;
    MusicChannelHelper* StopMusic(const AudioEnumValue& music, Transform* target, bool stopInstantly) override;
    MusicChannelHelper* StopMusic(const AudioEnumValue& music, Vector3 position, bool stopInstantly) override;
    MusicChannelHelper* StopMusic(MusicFileObject* music, Transform* target, bool stopInstantly) override;
    MusicChannelHelper* StopMusic(MusicFileObject* music, Vector3 position, bool stopInstantly) override;
    bool StopMusicIfPlaying(const AudioEnumValue& music, Transform* target, bool stopInstantly) override;
    bool StopMusicIfPlaying(const AudioEnumValue& music, Vector3 position, bool stopInstantly) override;
    bool StopMusicIfPlaying(MusicFileObject* music, Transform* target, bool stopInstantly) override;
    bool StopMusicIfPlaying(MusicFileObject* music, Vector3 position, bool stopInstantly) override;
    void StopAllMusic(bool stopInstantly) override;

    // The four Mute calls only forward, so a mute acts the same through them as through the
    // matching setter.
    void MuteAll(bool value) override { SetMasterMuted(value); }
    void MuteMusic(bool value) override { SetMusicMuted(value); }
    void MuteSound(bool value) override { SetSoundMuted(value); }
    void MuteVoice(bool value) override { SetVoiceMuted(value); }

    float MasterVolume() const override;
    void SetMasterVolume(float value) override;
    // Not marked override, unlike the other mute accessors; a caller that has only the interface
    // sets the master mute through MuteAll.
    bool MasterMuted() const;
    void SetMasterMuted(bool value);
    bool MusicMuted() const override;
    void SetMusicMuted(bool value) override;
    float MusicVolume() const override;
    void SetMusicVolume(float value) override;
    float SoundVolume() const override;
    void SetSoundVolume(float value) override;
    bool SoundMuted() const override;
    void SetSoundMuted(bool value) override;
    float VoiceVolume() const override;
    void SetVoiceVolume(float value) override;
    bool VoiceMuted() const override;
    void SetVoiceMuted(bool value) override;

    AudioLibrary* Library() const override { return library.get(); }
    // Dereferences `settings` unchecked, so it must not be null here. The reference is good only
    // as long as that settings object exists.
    const std::vector<std::shared_ptr<AudioLibrary>>& Libraries() const { return settings->libraries; }
    // Null until a listener is found and again once that one is destroyed, so ask anew instead of
    // keeping the pointer.
    Engine::AudioListener* AudioListener() const { return listener.Get(); }
    bool Initialized() const override { return initialized; }
    AudioServiceInternal* InternalInstance() const override { return internalInstance.Get(); }
    MusicChannelHelper* MainMusicHelper() const override;
    AudioServiceSettings* Settings() const override { return settings; }
    bool DebugLog() const { return debugLog; }
    // The asset on the main music channel, and its index in the default library's music (-1 when absent).
    MusicFileObject* MainMusic() const;
    int MainMusicEnumAsInt() const;

    // The accessors return the event itself, not a view for subscribing only: callers add
    // handlers, and the manager raises through the same reference.
    Engine::Event<>& OnAudioServiceInitialized() override { return onAudioServiceInitialized; }
    Engine::Event<SoundFileObject*>& OnSoundPlayed() override { return onSoundPlayed; }
    Engine::Event<SoundFileObject*>& OnVoicePlayed() override { return onVoicePlayed; }
    Engine::Event<MusicFileObject*>& OnMusicPlayed() override { return onMusicPlayed; }
    Engine::Event<float>& OnMasterVolumeChanged() override { return onMasterVolumeChanged; }
    Engine::Event<float>& OnMusicVolumeChanged() override { return onMusicVolumeChanged; }
    Engine::Event<float>& OnSoundVolumeChanged() override { return onSoundVolumeChanged; }
    Engine::Event<float>& OnVoiceVolumeChanged() override { return onVoiceVolumeChanged; }

    // Stops following scene loads.
    void Dispose();

private:
    void Init();
    void InitializeEvents();
    void FindNewListener();
    // The main camera's listener, else any; null when the open scenes have none.
    Engine::AudioListener* FindListenerNow() const;
    // The search at the end of the service's first frame, unless a scene load searched first:
    // the scene may still be under construction when the service is built.
    Engine::Task<void> FindListenerAtEndOfFrame();
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    SoundFileObject* GetSoundSafe(const AudioEnumValue& sound);
    SoundFileObject* GetSoundSafe(const std::string& name, const std::string& libraryName);
    MusicFileObject* GetMusicSafe(const AudioEnumValue& music);
    MusicFileObject* GetMusicSafe(const std::string& name, const std::string& libraryName);
    AudioLibrary* FindLibrary(const std::string& libraryName);
    AudioServiceInternal* Manager() const { return internalInstance.Get(); }
    void RaiseAllVolumes();

    AudioServiceSettings fallbackSettings;
    // A plain pointer keeps nothing alive: the settings must exist for as long as the manager
    // runs, since it rereads them through Settings() every frame.
    AudioServiceSettings* settings;
    bool debugLog;
    std::shared_ptr<AudioLibrary> library;
    // A handle because the listener can be destroyed before the service is; a raw pointer would
    // then dangle.
    Engine::Handle<Engine::AudioListener> listener;
    bool initialized = false;
    Engine::Handle<AudioServiceInternal> internalInstance;
    // The events are held by value, so a reference from the accessors must not be used after the
    // service is gone.
    Engine::Event<> onAudioServiceInitialized;
    Engine::Event<SoundFileObject*> onSoundPlayed;
    Engine::Event<SoundFileObject*> onVoicePlayed;
    Engine::Event<MusicFileObject*> onMusicPlayed;
    Engine::Event<float> onMasterVolumeChanged;
    Engine::Event<float> onMusicVolumeChanged;
    Engine::Event<float> onSoundVolumeChanged;
    Engine::Event<float> onVoiceVolumeChanged;
    // Members are destroyed in reverse order, so this goes before the events and handles above it.
    // Keep it below them.
    Engine::Subscription sceneLoadedSubscription;
    bool firstListenerSearchPending = false;
    // Declared last and so destroyed first: the token ends while the other members still exist.
    // Add new members above it.
    Engine::LifetimeToken life;
};

} // namespace Tovane::BaseServices::Audio
