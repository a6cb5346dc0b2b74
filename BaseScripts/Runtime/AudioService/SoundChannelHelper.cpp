#include "BaseScripts/Runtime/AudioService/SoundChannelHelper.h"

#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"
#include "BaseScripts/Runtime/AudioService/AudioServiceSettings.h"
#include "engine/core/Log.h"

namespace Tovane::BaseServices::Audio {

void SoundChannelHelper::OnDisable() {
    BaseAudioChannelHelper::OnDisable();
    if (audioFile != nullptr && audioFile->maxPlayingInstances != 0)
        if (AudioServiceInternal* m = Manager()) m->RemovePlayingSound(audioFile, this);
}

void SoundChannelHelper::Update() {
    Engine::AudioSource* source = audioSource.Get();
    if (source != nullptr && audioFile != nullptr) {
        if (source->loop() && source->time() < prevPlaybackTime) {
            AssignNewAudioClip();
            source->SetPitch(SoundFileObject::GetRandomPitch(*audioFile, Settings().timeScaledSounds));
            NotePitchTimeScale();
            source->Play();
        }
        prevPlaybackTime = source->time();
    }
    BaseAudioChannelHelper::Update();
}

Engine::AudioSource* SoundChannelHelper::Play(SoundFileObject* asset) {
    Engine::AudioSource* source = audioSource.Get();
    if (asset == nullptr) {
        Engine::Log::Warning("Attempted to play a non-existent Sound File Object!");
        return source;
    }
    if (source != nullptr) {
        source->SetPitch(SoundFileObject::GetRandomPitch(*asset, Settings().timeScaledSounds));
        switch (asset->loopMode) {
        case LoopMode::NoLooping: source->SetLoop(false); break;
        case LoopMode::Looping:
        case LoopMode::LoopWithLoopPoints:
        case LoopMode::ClampedLoopPoints: source->SetLoop(true); break;
        }
    }
    return BaseAudioChannelHelper::Play(asset);
}

void SoundChannelHelper::Stop(bool stopInstantly) {
    BaseAudioChannelHelper::Stop(stopInstantly);
    prevPlaybackTime = -1;
}

} // namespace Tovane::BaseServices::Audio
