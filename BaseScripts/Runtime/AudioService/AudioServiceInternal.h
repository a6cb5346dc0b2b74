#pragma once
// The scene component behind the audio service: owns the pools of sound and music channels
// (the first music channel is the main one), holds the volumes and mutes, limits how many
// channels play one asset, and carries out every play, stop, query and fade. Each frame it
// tells positioned channels to follow their targets and all channels when the time scale changed.
#include <map>
#include <memory>
#include <vector>

#include "BaseScripts/Runtime/AudioService/MusicChannelHelper.h"
#include "BaseScripts/Runtime/AudioService/SoundChannelHelper.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Tovane::BaseServices::Audio {

class AudioService;
struct AudioServiceSettings;

class AudioServiceInternal : public Engine::Component {
public:
    explicit AudioServiceInternal(AudioService* owner) : service(owner) {}

    // Read and written by the service's volume properties.
    bool MasterMuted = false;
    float MasterVolume = 1;
    bool MusicMuted = false;
    float MusicVolume = 1;
    bool SoundMuted = false;
    float SoundVolume = 1;
    bool VoiceMuted = false;
    float VoiceVolume = 1;

    float ModifiedMasterVolume() const { return MasterVolume * (MasterMuted ? 0.0f : 1.0f); }
    float ModifiedMusicVolume() const { return ModifiedMasterVolume() * MusicVolume * (MusicMuted ? 0.0f : 1.0f); }
    float ModifiedSoundVolume() const { return ModifiedMasterVolume() * SoundVolume * (SoundMuted ? 0.0f : 1.0f); }
    float ModifiedVoiceVolume() const { return ModifiedMasterVolume() * VoiceVolume * (VoiceMuted ? 0.0f : 1.0f); }

    MusicChannelHelper* mainMusic() const { return mainMusicChannel.Get(); }
    void SetMainMusic(MusicChannelHelper* channel) { mainMusicChannel = channel; }
    const std::vector<Engine::Handle<SoundChannelHelper>>& SoundHelpers() const { return soundHelpers; }
    const std::vector<Engine::Handle<MusicChannelHelper>>& MusicHelpers() const { return musicHelpers; }
    Engine::Transform* SourceHolder() const { return sourceHolder.Get(); }
    float PrevTimeScale() const { return prevTimeScale; }

    // Shared by every channel of the program.
    static Engine::Event<>& OnSpatializeUpdate();
    static Engine::Event<>& OnSpatializeLateFrame();
    static Engine::Event<>& OnSpatializePhysicsStep();
    // Carries the previous time scale.
    static Engine::Event<float>& OnTimeScaleChanged();

    // Channel pools.
    SoundChannelHelper* CreateSoundChannel();
    MusicChannelHelper* CreateMusicChannel();
    int GetFreeSoundChannel();
    int GetFreeMusicChannel();
    SoundChannelHelper* GetFreeSoundHelper();
    MusicChannelHelper* GetFreeMusicHelper();
    SoundChannelHelper* HandleLimitedInstances(SoundFileObject* sound, SoundChannelHelper* channel);
    MusicChannelHelper* HandleLimitedInstances(MusicFileObject* music, MusicChannelHelper* channel);
    void RemovePlayingSound(SoundFileObject* sound, SoundChannelHelper* channel);
    void RemovePlayingMusic(MusicFileObject* music, MusicChannelHelper* channel);
    // The channels playing an asset under its instance limit, oldest first.
    std::vector<SoundChannelHelper*> LimitedSoundChannels(SoundFileObject* sound) const;

    // Sounds.
    SoundChannelHelper* PlaySoundInternal(SoundFileObject* sound, Engine::Transform* target, SoundChannelHelper* channel);
    SoundChannelHelper* PlaySoundInternal(SoundFileObject* sound, Engine::Vector3 position, SoundChannelHelper* channel);
    void StopSoundInternal(SoundFileObject* sound, Engine::Transform* target, bool stopInstantly);
    void StopSoundInternal(SoundFileObject* sound, Engine::Vector3 position, bool stopInstantly);
    void StopAllSoundsInternal(bool stopInstantly);
    bool StopSoundIfPlayingInternal(SoundFileObject* sound, Engine::Transform* target, bool stopInstantly);
    bool StopSoundIfPlayingInternal(SoundFileObject* sound, Engine::Vector3 position, bool stopInstantly);
    bool IsSoundPlayingInternal(SoundFileObject* sound, Engine::Transform* target) const;
    bool IsSoundPlayingInternal(SoundFileObject* sound, Engine::Vector3 position) const;
    bool TryGetPlayingSound(SoundFileObject* sound, SoundChannelHelper*& channel) const;

    // Music.
    MusicChannelHelper* PlayMusicInternal(MusicFileObject* music, bool isMain);
    MusicChannelHelper* PlayMusicInternal(MusicFileObject* music, Engine::Transform* target, MusicChannelHelper* channel);
    MusicChannelHelper* PlayMusicInternal(MusicFileObject* music, Engine::Vector3 position, MusicChannelHelper* channel);
    MusicChannelHelper* FadeMusicInInternal(MusicFileObject* music, float fadeInTime, bool isMain);
    MusicChannelHelper* FadeMainMusicOutInternal(float fadeOutTime);
    MusicChannelHelper* FadeMusicOutInternal(MusicFileObject* music, float fadeOutTime);
    MusicChannelHelper* FadeMusicOutInternal(MusicChannelHelper* channel, float fadeOutTime);
    bool IsMusicPlayingInternal(MusicFileObject* music, Engine::Transform* target) const;
    bool IsMusicPlayingInternal(MusicFileObject* music, Engine::Vector3 position) const;
    bool TryGetPlayingMusic(MusicFileObject* music, MusicChannelHelper*& channel) const;
    MusicChannelHelper* StopMusicInternal(MusicFileObject* music, Engine::Transform* target, bool stopInstantly);
    MusicChannelHelper* StopMusicInternal(MusicFileObject* music, Engine::Vector3 position, bool stopInstantly);
    bool StopMusicIfPlayingInternal(MusicFileObject* music, Engine::Transform* target, bool stopInstantly);
    bool StopMusicIfPlayingInternal(MusicFileObject* music, Engine::Vector3 position, bool stopInstantly);
    void StopAllMusicInternal(bool stopInstantly);

    // The eight preference keys: read when the component starts; nothing writes them.
    void LoadVolumeSettings();
    void SaveVolumeSettings();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    AudioService* Service() const { return service; }
    // The service's settings, or the defaults once the service is gone.
    const AudioServiceSettings& Settings() const;
    // The service is going away; channels stop reaching it.
    void DetachService() { service = nullptr; }

private:
    template <class Helper, class Asset, class Where>
    Helper* PlayOn(std::vector<Engine::Handle<Helper>>& pool, Asset* asset, const Where& where, Helper* channel, bool isSound);

    std::vector<Engine::Handle<SoundChannelHelper>> soundHelpers;
    std::vector<Engine::Handle<MusicChannelHelper>> musicHelpers;
    Engine::Handle<MusicChannelHelper> mainMusicChannel;
    Engine::Handle<Engine::Transform> sourceHolder;
    float prevTimeScale = 1;
    std::map<SoundFileObject*, std::vector<Engine::Handle<SoundChannelHelper>>> limitedSounds;
    std::map<MusicFileObject*, std::vector<Engine::Handle<MusicChannelHelper>>> limitedMusic;
    AudioService* service;
};

} // namespace Tovane::BaseServices::Audio
