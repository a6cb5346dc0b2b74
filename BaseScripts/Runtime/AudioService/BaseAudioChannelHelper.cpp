#include "BaseScripts/Runtime/AudioService/BaseAudioChannelHelper.h"

#include <cmath>

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"
#include "BaseScripts/Runtime/AudioService/MusicFileObject.h"
#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"

namespace Tovane::BaseServices::Audio {

using Mode = AudioServiceSettings::SpatializeUpdateMode;

template <class T>
const AudioServiceSettings& BaseAudioChannelHelper<T>::Settings() const {
    static const AudioServiceSettings defaults;
    AudioServiceInternal* m = manager.Get();
    return m != nullptr ? m->Settings() : defaults;
}

template <class T>
AudioService* BaseAudioChannelHelper<T>::Service() const {
    AudioServiceInternal* m = manager.Get();
    return m != nullptr ? m->Service() : nullptr;
}

template <class T>
VolumeChannel BaseAudioChannelHelper<T>::ResolvedChannel() const {
    VolumeChannel c = audioFile != nullptr ? audioFile->channelOverride : VolumeChannel::None;
    return c == VolumeChannel::None ? DefaultChannel() : c;
}

template <class T>
float BaseAudioChannelHelper<T>::Volume() const {
    float channelVolume = 1.0f;
    if (GetChannelVolume) {
        channelVolume = GetChannelVolume();
    } else if (AudioServiceInternal* m = manager.Get()) {
        // Not subscribed (between plays): the channel's volume as it stands.
        switch (ResolvedChannel()) {
        case VolumeChannel::Music: channelVolume = m->ModifiedMusicVolume(); break;
        case VolumeChannel::Voice: channelVolume = m->ModifiedVoiceVolume(); break;
        default: channelVolume = m->ModifiedSoundVolume(); break;
        }
    }
    return audioFile != nullptr ? channelVolume * audioFile->relativeVolume : channelVolume;
}

template <class T>
int BaseAudioChannelHelper<T>::LoopStart() const {
    Engine::AudioSource* s = audioSource.Get();
    if (audioFile == nullptr || s == nullptr || !s->clip()) return 0;
    return static_cast<int>(audioFile->loopStart * static_cast<float>(s->clip()->frequency()));
}

template <class T>
int BaseAudioChannelHelper<T>::LoopEnd() const {
    Engine::AudioSource* s = audioSource.Get();
    if (audioFile == nullptr || s == nullptr || !s->clip()) return 0;
    return static_cast<int>(audioFile->loopEnd * static_cast<float>(s->clip()->frequency()));
}

template <class T>
void BaseAudioChannelHelper<T>::Init(AudioServiceInternal& owner, std::shared_ptr<Engine::AudioMixerGroup> defaultGroup) {
    manager = &owner;
    audioSource = gameObject().GetComponent<Engine::AudioSource>();
    SetEnabled(false);
    originalParent = transform().parent();
    defaultMixerGroup = std::move(defaultGroup);
}

template <class T>
void BaseAudioChannelHelper<T>::StopRoutines() {
    if (fadeInRoutine) fadeInRoutine->Cancel();
    if (fadeOutRoutine) fadeOutRoutine->Cancel();
    fadeInRoutine.reset();
    fadeOutRoutine.reset();
}

template <class T>
void BaseAudioChannelHelper<T>::ClearProperties() {
    StopRoutines();
    if (Engine::AudioSource* s = audioSource.Get()) {
        s->Stop();
        s->SetTimeSamples(0);
    }
    if (audioFile != nullptr) UnsubscribeFromAudioEvents();
}

template <class T>
Engine::AudioSource* BaseAudioChannelHelper<T>::Play(T* asset) {
    Engine::AudioSource* source = audioSource.Get();
    ClearProperties();
    audioFile = asset;
    audioFileOwner = asset != nullptr ? asset->weak_from_this().lock() : nullptr;
    if (source == nullptr || !AssignNewAudioClip()) return source;
    const AudioServiceSettings& settings = Settings();
    if (settings.spatialSound && asset->spatialize) {
        source->SetSpatialBlend(1.0f);
        source->SetMaxDistance(asset->maxDistance != 0.0f ? asset->maxDistance : settings.defaultSoundMaxDistance);
    } else {
        source->SetSpatialBlend(0.0f);
    }
    source->SetOutputAudioMixerGroup(asset->mixerGroupOverride ? asset->mixerGroupOverride : defaultMixerGroup);
    source->SetPriority(static_cast<int>(asset->priority));
    SubscribeToVolumeEvents();
    source->SetVolume(Volume());
    if (asset->fadeInOut) {
        float length = source->clip() ? source->clip()->length() : 0.0f;
        BeginFadeIn(asset->fadeInDuration * length);
        BeginFadeOut(asset->fadeOutDuration * length);
    }
    // Sounds have the time scale in their random pitch already; applying it here again would
    // count it twice (at 0.5, a pitch of 1 would become 0).
    if (settings.timeScaledSounds && !asset->ignoreTimeScale && !PitchIncludesTimeScale())
        source->SetPitch(source->pitch() - 1.0f + Engine::Time::timeScale());
    NotePitchTimeScale();
    ApplyEffects();
    source->PlayDelayed(asset->delay);
    SetEnabled(true);
    return source;
}

template <class T>
bool BaseAudioChannelHelper<T>::AssignNewAudioClip() {
    Engine::AudioSource* source = audioSource.Get();
    const auto& files = audioFile->Files();
    if (files.empty()) return false;
    if (files.size() == 1) {
        source->SetClip(files[0]);
        return true;
    }
    for (;;) {
        int index = Engine::Random::Cosmetic().Range(0, static_cast<int>(files.size()));
        source->SetClip(files[static_cast<std::size_t>(index)]);
        if (!files[static_cast<std::size_t>(index)])
            Engine::Log::Warning("Missing AudioClip at index " + std::to_string(index) + " in " + audioFile->SafeName() + "'s library!");
        if (index != audioFile->lastClipIndex) {
            if (audioFile->neverRepeat) audioFile->lastClipIndex = index;
            return true;
        }
        if (!audioFile->neverRepeat) return true;
    }
}

template <class T>
void BaseAudioChannelHelper<T>::SubscribeToVolumeEvents() {
    AudioServiceInternal* m = manager.Get();
    AudioService* service = Service();
    if (m == nullptr || service == nullptr) return;
    auto handler = [this](float v) { OnUpdateVolume(v); };
    switch (ResolvedChannel()) {
    case VolumeChannel::Music:
        GetChannelVolume = [m] { return m->ModifiedMusicVolume(); };
        channelVolumeSubscription = service->OnMusicVolumeChanged().Subscribe(handler);
        break;
    case VolumeChannel::Sound:
        GetChannelVolume = [m] { return m->ModifiedSoundVolume(); };
        channelVolumeSubscription = service->OnSoundVolumeChanged().Subscribe(handler);
        break;
    case VolumeChannel::Voice:
        GetChannelVolume = [m] { return m->ModifiedVoiceVolume(); };
        channelVolumeSubscription = service->OnVoiceVolumeChanged().Subscribe(handler);
        break;
    case VolumeChannel::None: break;
    }
}

template <class T>
void BaseAudioChannelHelper<T>::UnsubscribeFromAudioEvents() {
    GetChannelVolume = nullptr;
    channelVolumeSubscription = Engine::Subscription();
}

template <class T>
void BaseAudioChannelHelper<T>::OnUpdateVolume(float) {
    if (Engine::AudioSource* s = audioSource.Get()) s->SetVolume(Volume());
}

template <class T>
void BaseAudioChannelHelper<T>::OnEnable() {
    const AudioServiceSettings& settings = Settings();
    if (settings.timeScaledSounds)
        timeScaleSubscription = AudioServiceInternal::OnTimeScaleChanged().Subscribe([this](float previous) { OnTimeScaleChanged(previous); });
    if (audioFile == nullptr) return;
    if (AudioService* service = Service())
        masterVolumeSubscription = service->OnMasterVolumeChanged().Subscribe([this](float v) { OnUpdateVolume(v); });
    if (!audioFile->spatialize) return;
    switch (settings.spatializationMode) {
    case Mode::Default:
        spatializeSubscription = AudioServiceInternal::OnSpatializeUpdate().Subscribe([this] { OnSpatializeUpdate(); });
        break;
    case Mode::PhysicsStep:
        spatializeSubscription = AudioServiceInternal::OnSpatializePhysicsStep().Subscribe([this] { OnSpatializePhysicsStep(); });
        break;
    case Mode::LateFrame:
        spatializeSubscription = AudioServiceInternal::OnSpatializeLateFrame().Subscribe([this] { OnSpatializeLateFrame(); });
        break;
    case Mode::Parented: break;
    }
}

template <class T>
void BaseAudioChannelHelper<T>::OnDisable() {
    timeScaleSubscription = Engine::Subscription();
    masterVolumeSubscription = Engine::Subscription();
    spatializeSubscription = Engine::Subscription();
    UnsubscribeFromAudioEvents();
}

template <class T>
void BaseAudioChannelHelper<T>::Update() {
    Engine::AudioSource* source = audioSource.Get();
    if (audioFile == nullptr || source == nullptr) return;
    if (audioFile->loopMode == LoopMode::LoopWithLoopPoints) {
        if (source->timeSamples() > LoopEnd()) source->SetTimeSamples(LoopStart());
    } else if (audioFile->loopMode == LoopMode::NoLooping) {
        SetEnabled(source->isPlaying());
    }
}

template <class T>
void BaseAudioChannelHelper<T>::Stop(bool stopInstantly) {
    Engine::AudioSource* source = audioSource.Get();
    if (stopInstantly && source != nullptr) source->Stop();
    StopRoutines();
    SetEnabled(false);
    if (source != nullptr) source->SetLoop(false);
}

template <class T>
void BaseAudioChannelHelper<T>::NotePitchTimeScale() {
    bool scaled = audioFile != nullptr && !audioFile->ignoreTimeScale && Settings().timeScaledSounds;
    pitchTimeScale = scaled ? Engine::Time::timeScale() : 1.0f;
}

template <class T>
void BaseAudioChannelHelper<T>::OnTimeScaleChanged(float previousTimeScale) {
    Engine::AudioSource* source = audioSource.Get();
    if (audioFile == nullptr || audioFile->ignoreTimeScale || source == nullptr) return;
    // For a channel that played across the change, pitchTimeScale is previousTimeScale.
    (void)previousTimeScale;
    float now = Engine::Time::timeScale();
    source->SetPitch(source->pitch() - pitchTimeScale + now);
    pitchTimeScale = now;
}

template <class T>
void BaseAudioChannelHelper<T>::SetSpatializationTarget(Engine::Transform* target) {
    if (target == nullptr || audioFile == nullptr || !audioFile->spatialize || !Settings().spatialSound) return;
    if (Settings().spatializationMode == Mode::Parented) {
        transform().SetParent(target, true);
    } else {
        transform().SetParent(originalParent.Get(), true);
        spatializationTarget = target;
    }
    transform().SetPosition(target->position());
}

template <class T>
void BaseAudioChannelHelper<T>::SetSpatializationTarget(Engine::Vector3 position) {
    if (audioFile == nullptr || !audioFile->spatialize || !Settings().spatialSound) return;
    spatializationTarget = nullptr;
    spatializationPosition = position;
    transform().SetPosition(position);
}

template <class T>
void BaseAudioChannelHelper<T>::Spatialize() {
    if (Engine::Transform* target = spatializationTarget.Get()) transform().SetPosition(target->position());
}

template <class T>
void BaseAudioChannelHelper<T>::ApplyEffects() {
    Engine::AudioSource* source = audioSource.Get();
    const T& a = *audioFile;
    source->SetBypassEffects(a.bypassEffects);
    source->SetBypassListenerEffects(a.bypassListenerEffects);
    source->SetBypassReverbZones(a.bypassReverbZones);
    auto ensure = [this](auto& handle) -> auto& {
        using Filter = std::remove_reference_t<decltype(*handle.Get())>;
        if (!handle) {
            Filter* existing = gameObject().template GetComponent<Filter>();
            handle = existing != nullptr ? existing : &gameObject().template AddComponent<Filter>();
        }
        handle->SetEnabled(true);
        return *handle.Get();
    };
    auto disable = [](auto& handle) {
        if (handle) handle->SetEnabled(false);
    };
    if (a.chorusFilter.enabled) {
        auto& f = ensure(chorusFilter);
        f.dryMix = a.chorusFilter.dryMix;
        f.wetMix1 = a.chorusFilter.wetMix1;
        f.wetMix2 = a.chorusFilter.wetMix2;
        f.wetMix3 = a.chorusFilter.wetMix3;
        f.delay = a.chorusFilter.delay;
        f.rate = a.chorusFilter.rate;
        f.depth = a.chorusFilter.depth;
    } else {
        disable(chorusFilter);
    }
    if (a.distortionFilter.enabled) ensure(distortionFilter).distortionLevel = a.distortionFilter.distortionLevel;
    else disable(distortionFilter);
    if (a.echoFilter.enabled) {
        auto& f = ensure(echoFilter);
        f.delay = a.echoFilter.delay;
        f.decayRatio = a.echoFilter.decayRatio;
        f.wetMix = a.echoFilter.wetMix;
        f.dryMix = a.echoFilter.dryMix;
    } else {
        disable(echoFilter);
    }
    if (a.highPassFilter.enabled) {
        auto& f = ensure(highPassFilter);
        f.cutoffFrequency = a.highPassFilter.cutoffFrequency;
        f.highpassResonanceQ = a.highPassFilter.highpassResonanceQ;
    } else {
        disable(highPassFilter);
    }
    if (a.lowPassFilter.enabled) {
        auto& f = ensure(lowPassFilter);
        f.cutoffFrequency = a.lowPassFilter.cutoffFrequency;
        f.lowpassResonanceQ = a.lowPassFilter.lowpassResonanceQ;
    } else {
        disable(lowPassFilter);
    }
    if (a.reverbFilter.enabled) {
        auto& f = ensure(reverbFilter);
        const AudioReverbObj& r = a.reverbFilter;
        f.SetReverbPreset(static_cast<Engine::AudioReverbPreset>(r.reverbPreset));
        f.dryLevel = r.dryLevel;
        f.room = r.room;
        f.roomHF = r.roomHF;
        f.roomLF = r.roomLF;
        f.decayTime = r.decayTime;
        f.decayHFRatio = r.decayHFRatio;
        f.reflectionsLevel = r.reflectionsLevel;
        f.reflectionsDelay = r.reflectionsDelay;
        f.reverbLevel = r.reverbLevel;
        f.reverbDelay = r.reverbDelay;
        f.hfReference = r.hFReference;
        f.lfReference = r.lFReference;
        f.diffusion = r.diffusion;
        f.density = r.density;
    } else {
        disable(reverbFilter);
    }
}

template <class T>
void BaseAudioChannelHelper<T>::ClearEffects() {
    for (Engine::AudioFilter* f : gameObject().template GetComponents<Engine::AudioFilter>()) f->SetEnabled(false);
}

template <class T>
float BaseAudioChannelHelper<T>::FrameTime() const {
    return audioFile != nullptr && audioFile->ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
}

template <class T>
void BaseAudioChannelHelper<T>::BeginFadeIn(float fadeTime) {
    // A second fade-in would fight the first over the volume; the newer one wins.
    if (fadeInRoutine) fadeInRoutine->Cancel();
    fadeInRoutine = std::make_shared<Engine::CancellationTokenSource>();
    FadeIn(fadeTime, fadeInRoutine->Token()).Forget(*this);
}

template <class T>
void BaseAudioChannelHelper<T>::BeginFadeOut(float fadeTime) {
    if (fadeOutRoutine) fadeOutRoutine->Cancel();
    fadeOutRoutine = std::make_shared<Engine::CancellationTokenSource>();
    FadeOut(fadeTime, fadeOutRoutine->Token()).Forget(*this);
}

template <class T>
Engine::Task<void> BaseAudioChannelHelper<T>::FadeIn(float fadeTime, Engine::CancellationToken token) {
    if (fadeTime <= 0.0f) co_return;
    float timer = 0.0f;
    while (timer < fadeTime) {
        timer += FrameTime();
        if (Engine::AudioSource* s = audioSource.Get()) s->SetVolume(Volume() * Engine::Mathf::Clamp01(timer / fadeTime));
        co_await Engine::NextFrame(token);
    }
}

template <class T>
Engine::Task<void> BaseAudioChannelHelper<T>::FadeOut(float fadeTime, Engine::CancellationToken token) {
    // A sound fades over the last `fadeTime` seconds of its clip.
    if (fadeTime <= 0.0f) co_return;
    auto clipLength = [this] {
        Engine::AudioSource* s = audioSource.Get();
        return s != nullptr && s->clip() ? s->clip()->length() : 0.0f;
    };
    auto playbackTime = [this] {
        Engine::AudioSource* s = audioSource.Get();
        return s != nullptr ? s->time() : 0.0f;
    };
    while (playbackTime() < clipLength() - fadeTime) co_await Engine::NextFrame(token);
    Engine::AudioSource* source = audioSource.Get();
    float startingVolume = source != nullptr ? source->volume() : 0.0f;
    float timer = 0.0f;
    while (timer < fadeTime) {
        if (playbackTime() >= clipLength() - fadeTime) {
            timer += FrameTime();
            if (Engine::AudioSource* s = audioSource.Get())
                s->SetVolume(startingVolume * Engine::Mathf::Clamp01((clipLength() - playbackTime()) / fadeTime));
        }
        co_await Engine::NextFrame(token);
    }
    if (Engine::AudioSource* s = audioSource.Get()) s->Stop();
}

template class BaseAudioChannelHelper<SoundFileObject>;
template class BaseAudioChannelHelper<MusicFileObject>;

} // namespace Tovane::BaseServices::Audio
