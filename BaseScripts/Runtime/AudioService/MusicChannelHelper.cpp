#include "BaseScripts/Runtime/AudioService/MusicChannelHelper.h"

#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tasks/Awaitables.h"

namespace Tovane::BaseServices::Audio {

void MusicChannelHelper::OnDisable() {
    BaseAudioChannelHelper::OnDisable();
    if (audioFile != nullptr && audioFile->maxPlayingInstances != 0)
        if (AudioServiceInternal* m = Manager()) m->RemovePlayingMusic(audioFile, this);
}

Engine::AudioSource* MusicChannelHelper::Play(MusicFileObject* asset) {
    Engine::AudioSource* source = audioSource.Get();
    if (asset == nullptr) {
        Engine::Log::Warning("Attempted to play a non-existent Music File Object!");
        return source;
    }
    if (source != nullptr) {
        source->SetPitch(1.0f);
        source->SetLoop(asset->loopMode != LoopMode::NoLooping);
    }
    return BaseAudioChannelHelper::Play(asset);
}

void MusicChannelHelper::Stop(bool stopInstantly) {
    BaseAudioChannelHelper::Stop(stopInstantly);
    if (stopInstantly)
        if (Engine::AudioSource* source = audioSource.Get()) source->Stop();
}

Engine::Task<void> MusicChannelHelper::FadeOut(float fadeTime, Engine::CancellationToken token) {
    if (fadeTime == 0.0f) co_return;
    if (fadeTime < 0.0f) {
        if (Engine::AudioSource* s = audioSource.Get()) s->Stop();
        co_return;
    }
    Engine::AudioSource* source = audioSource.Get();
    float startingVolume = source != nullptr ? source->volume() : 0.0f;
    float timer = 0.0f;
    while (timer < fadeTime) {
        timer += FrameTime();
        if (Engine::AudioSource* s = audioSource.Get())
            s->SetVolume(startingVolume * (1.0f - Engine::Mathf::Clamp01(timer / fadeTime)));
        co_await Engine::NextFrame(token);
    }
    if (Engine::AudioSource* s = audioSource.Get()) s->Stop();
}

} // namespace Tovane::BaseServices::Audio
