#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
} // namespace

AudioSource::AudioSource() : voice(AudioSystem::Instance().Mixer().AddVoice()) {
    AudioSystem& system = AudioSystem::Instance();
    system.Join();
    system.Add(*this);
}

AudioSource::~AudioSource() {
    AudioSystem& system = AudioSystem::Instance();
    system.Remove(*this);
    system.Mixer().RemoveVoice(voice);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == currentClip) return;
    currentClip = std::move(value);
    std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
    voice->clip = currentClip;
    voice->playing = false;
    voice->position = 0.0;
    voice->delay = 0.0;
}

float AudioSource::GroupGain() const { return outputGroup ? outputGroup->EffectiveVolume() : 1.0f; }

void AudioSource::SetVolume(float value) {
    sourceVolume = std::clamp(Finite(value, 0.0f), 0.0f, 1.0f);
    float gain = sourceVolume * GroupGain();
    std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
    voice->gain = gain;
}

void AudioSource::SetPitch(float value) {
    sourcePitch = Finite(value, 1.0f);
    std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
    voice->pitch = sourcePitch;
}

void AudioSource::SetLoop(bool value) {
    looping = value;
    std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
    voice->loop = value;
}

float AudioSource::time() const {
    if (!currentClip || currentClip->frequency() <= 0) return 0.0f;
    std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
    return static_cast<float>(voice->position / currentClip->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!currentClip) return;
    SetTimeSamples(static_cast<int>(std::floor(Finite(seconds, 0.0f) * static_cast<float>(currentClip->frequency()))));
}

int AudioSource::timeSamples() const {
    std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
    return static_cast<int>(voice->position);
}

void AudioSource::SetTimeSamples(int samples) {
    if (!currentClip) return;
    int last = std::max(0, currentClip->samples() - 1);
    std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
    voice->position = std::clamp(samples, 0, last);
}

bool AudioSource::isPlaying() const {
    // One flag read: taking the mixer's lock for it cost every silent source a lock per frame.
    return voice->playing.load();
}

void AudioSource::Play() { StartVoice(0.0); }

void AudioSource::PlayDelayed(float delaySeconds) { StartVoice(std::max(0.0f, Finite(delaySeconds, 0.0f))); }

void AudioSource::StartVoice(double delaySeconds) {
    if (!currentClip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().name + "' is disabled and cannot play");
        return;
    }
    {
        std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
        voice->clip = currentClip;
        voice->loop = looping;
        voice->pitch = sourcePitch;
        voice->delay = delaySeconds;
        voice->playing = true;
        voice->filters.Reset();
    }
    PushMixState(AudioSystem::Instance().ActiveListener());
}

void AudioSource::Stop() {
    std::lock_guard lock(AudioSystem::Instance().Mixer().Mutex());
    voice->playing = false;
    voice->position = 0.0;
    voice->delay = 0.0;
}

void AudioSource::SetSpatialBlend(float value) { blend = std::clamp(Finite(value, 0.0f), 0.0f, 1.0f); }
void AudioSource::SetMinDistance(float value) { nearDistance = std::max(0.0f, Finite(value, 1.0f)); }
void AudioSource::SetMaxDistance(float value) { farDistance = std::max(0.0f, Finite(value, 500.0f)); }
void AudioSource::SetPriority(int value) { sourcePriority = std::clamp(value, 0, 256); }
void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    outputGroup = std::move(group);
    SetVolume(sourceVolume);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::PushMixState(const AudioListener* listener) {
    if (!isPlaying()) return;
    float spatialGain = 1.0f;
    float pan = 0.0f;
    if (blend > 0.0f && listener != nullptr) {
        Vector3 offset = transform().position() - listener->transform().position();
        float distance = offset.Magnitude();
        float fallOff = 1.0f;
        if (distance >= farDistance) fallOff = 0.0f;
        else if (distance > nearDistance) fallOff = 1.0f - (distance - nearDistance) / (farDistance - nearDistance);
        float side = distance > 1e-5f ? Vector3::Dot(offset / distance, listener->transform().right()) : 0.0f;
        spatialGain = 1.0f + (fallOff - 1.0f) * blend;
        pan = std::clamp(side, -1.0f, 1.0f) * blend;
    }
    AudioFilterSettings filterSettings;
    for (AudioFilter* f : gameObject().GetComponents<AudioFilter>())
        if (f->enabled()) f->Describe(filterSettings);
    float gain = sourceVolume * GroupGain();
    AudioMixer& mixer = AudioSystem::Instance().Mixer();
    int rate = mixer.SampleRate();
    std::lock_guard lock(mixer.Mutex());
    voice->gain = gain;
    voice->spatialGain = spatialGain;
    voice->pan = pan;
    voice->bypassEffects = bypassFx;
    voice->filters.Configure(filterSettings, rate);
}

} // namespace Engine
