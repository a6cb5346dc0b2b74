#pragma once
// Plays one clip at a time into the mix: volume, pitch, looping, playback position, delayed
// start, 2D/3D blend with a linear fall-off to `maxDistance`, priority, output group, bypass
// switches, and the effect filters on its own object. Playback state lives in the mixer's voice,
// so what `time()` reports is what the device has actually played.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioListener;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return currentClip; }
    // A different clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<AudioClip> value);

    float volume() const { return sourceVolume; }
    void SetVolume(float value); // clamped to 0..1
    float pitch() const { return sourcePitch; }
    void SetPitch(float value);
    bool loop() const { return looping; }
    void SetLoop(bool value);

    // Playback position in seconds and in clip samples; setting it clamps to the clip.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);
    // True from Play (during a delayed start too) until the clip ends or Stop.
    bool isPlaying() const;

    // Plays the clip from where the source stands: the start after Stop or the clip's end, or
    // wherever `time` was set. Playing a source that plays already keeps its place.
    void Play();
    void PlayDelayed(float delaySeconds);
    // Stops and rewinds.
    void Stop();

    float spatialBlend() const { return blend; } // 0 = 2D, 1 = fully 3D
    void SetSpatialBlend(float value);
    float minDistance() const { return nearDistance; }
    void SetMinDistance(float value);
    float maxDistance() const { return farDistance; }
    void SetMaxDistance(float value);
    int priority() const { return sourcePriority; } // 0 highest .. 256 lowest
    void SetPriority(int value);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return outputGroup; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    bool bypassEffects() const { return bypassFx; }
    void SetBypassEffects(bool value) { bypassFx = value; }
    bool bypassListenerEffects() const { return bypassListenerFx; }
    void SetBypassListenerEffects(bool value) { bypassListenerFx = value; }
    bool bypassReverbZones() const { return bypassZones; }
    void SetBypassReverbZones(bool value) { bypassZones = value; }

    void OnDisable() override;
    void OnDestroy() override;

    // Hands the gains towards `listener` (none: heard flat), the output group and the filters on
    // this object to the mix. The audio system calls it every frame and Play calls it at once.
    void PushMixState(const AudioListener* listener);

private:
    void StartVoice(double delaySeconds);
    float GroupGain() const;

    std::shared_ptr<AudioVoice> voice;
    std::shared_ptr<AudioClip> currentClip;
    std::shared_ptr<AudioMixerGroup> outputGroup;
    float sourceVolume = 1.0f;
    float sourcePitch = 1.0f;
    bool looping = false;
    float blend = 0.0f;
    float nearDistance = 1.0f;
    float farDistance = 500.0f;
    int sourcePriority = 128;
    bool bypassFx = false;
    bool bypassListenerFx = false;
    bool bypassZones = false;
};

} // namespace Engine
