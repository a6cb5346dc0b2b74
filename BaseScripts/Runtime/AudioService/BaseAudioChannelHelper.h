#pragma once
// One pooled playback slot: an audio source plus this component, which plays one asset at a
// time (clip choice, pitch, looping, output group, priority, 3D, filters), follows the asset's
// volume channel, fades, follows a moving target, adjusts its pitch when the time scale changes,
// and frees itself when done. The component's enabled state is the busy flag: enabled is busy.
#include <functional>
#include <memory>

#include "BaseScripts/Runtime/AudioService/VolumeChannel.h"
#include "engine/audio/AudioChorusFilter.h"
#include "engine/audio/AudioDistortionFilter.h"
#include "engine/audio/AudioEchoFilter.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::Audio {

class AudioService;
class AudioServiceInternal;
class BaseAudioFileObject;
struct AudioServiceSettings;

template <class T>
class BaseAudioChannelHelper : public Engine::Component {
public:
    using VolumeDelegate = std::function<float()>;

    // Never free while set: a video's sound channel holds it.
    bool Reserved = false;

    bool IsFree() const { return !Reserved && !enabled(); }
    T* AudioFile() const { return audioFile; }
    // The asset's volume channel's effective volume times the asset's relative volume.
    float Volume() const;
    // The asset's loop points as sample indices of the clip on the source.
    int LoopStart() const;
    int LoopEnd() const;
    Engine::Transform* SpatializationTarget() const { return spatializationTarget.Get(); }
    Engine::Vector3 SpatializationPosition() const { return spatializationPosition; }
    Engine::AudioSource* AudioSource() const { return audioSource.Get(); }

    virtual VolumeChannel DefaultChannel() const = 0;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Plays the asset and returns the audio source.
    virtual Engine::AudioSource* Play(T* asset);
    virtual void Stop(bool stopInstantly);
    virtual void OnTimeScaleChanged(float previousTimeScale);
    virtual void SetSpatializationTarget(Engine::Transform* target);
    virtual void SetSpatializationTarget(Engine::Vector3 position);
    virtual Engine::Task<void> FadeOut(float fadeTime, Engine::CancellationToken token);

    // Called once by the manager after making the channel: takes the source and becomes free.
    void Init(AudioServiceInternal& owner, std::shared_ptr<Engine::AudioMixerGroup> defaultGroup);
    void BeginFadeIn(float fadeTime);
    void BeginFadeOut(float fadeTime);
    void OnSpatializeUpdate() { Spatialize(); }
    void OnSpatializePhysicsStep() { Spatialize(); }
    void OnSpatializeLateFrame() { Spatialize(); }
    // Any volume change: the value is ignored and the effective volume recomputed.
    void OnUpdateVolume(float ignored);

    VolumeDelegate GetChannelVolume;

protected:
    BaseAudioChannelHelper() = default;

    void SubscribeToVolumeEvents();
    void UnsubscribeFromAudioEvents();
    void ClearProperties();
    bool AssignNewAudioClip();
    void Spatialize();
    void ApplyEffects();
    void ClearEffects();
    Engine::Task<void> FadeIn(float fadeTime, Engine::CancellationToken token);
    void StopRoutines();
    // Seconds of the current frame as the asset counts them (unscaled when it ignores the time scale).
    float FrameTime() const;
    // True for sounds: their random pitch already carries the time scale.
    virtual bool PitchIncludesTimeScale() const { return false; }
    VolumeChannel ResolvedChannel() const;
    const AudioServiceSettings& Settings() const;
    AudioService* Service() const;
    AudioServiceInternal* Manager() const { return manager.Get(); }

    T* audioFile = nullptr;
    // Holds the asset while this channel refers to it: channels outlive the service (and the
    // libraries of its settings) that played on them.
    std::shared_ptr<BaseAudioFileObject> audioFileOwner;
    Engine::Handle<Engine::Transform> spatializationTarget;
    Engine::Vector3 spatializationPosition;
    Engine::Handle<Engine::AudioChorusFilter> chorusFilter;
    Engine::Handle<Engine::AudioDistortionFilter> distortionFilter;
    Engine::Handle<Engine::AudioEchoFilter> echoFilter;
    Engine::Handle<Engine::AudioHighPassFilter> highPassFilter;
    Engine::Handle<Engine::AudioLowPassFilter> lowPassFilter;
    Engine::Handle<Engine::AudioReverbFilter> reverbFilter;
    Engine::Handle<Engine::AudioSource> audioSource;
    std::shared_ptr<Engine::AudioMixerGroup> defaultMixerGroup;
    Engine::Handle<Engine::Transform> originalParent;
    std::shared_ptr<Engine::CancellationTokenSource> fadeInRoutine;
    std::shared_ptr<Engine::CancellationTokenSource> fadeOutRoutine;
    // The time scale the source's pitch was set for. A time-scale change moves the pitch from
    // this scale, so a play in the frame of a change is not adjusted a second time.
    float pitchTimeScale = 1;
    void NotePitchTimeScale();

private:
    Engine::Handle<AudioServiceInternal> manager;
    Engine::Subscription timeScaleSubscription;
    Engine::Subscription masterVolumeSubscription;
    Engine::Subscription spatializeSubscription;
    Engine::Subscription channelVolumeSubscription;
};

class SoundFileObject;
class MusicFileObject;
extern template class BaseAudioChannelHelper<SoundFileObject>;
extern template class BaseAudioChannelHelper<MusicFileObject>;

} // namespace Tovane::BaseServices::Audio
