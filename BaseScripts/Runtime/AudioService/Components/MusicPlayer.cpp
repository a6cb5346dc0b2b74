#include "BaseScripts/Runtime/AudioService/Components/MusicPlayer.h"

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "engine/tasks/Awaitables.h"

namespace Tovane::BaseServices::Audio {

void MusicPlayer::Awake() {
    RegisterInvokable("Play", [this] { Play(); });
}

void MusicPlayer::Start() {
    if (onStart == AudioPlaybackBehaviour::Stop) Stop();
    else if (onStart == AudioPlaybackBehaviour::Play) PlayDelayed({}).Forget(*this);
}

void MusicPlayer::OnEnable() {
    if (onEnable == AudioPlaybackBehaviour::Stop) {
        Stop();
    } else if (onEnable == AudioPlaybackBehaviour::Play) {
        if (playRoutine) playRoutine->Cancel();
        playRoutine = std::make_shared<Engine::CancellationTokenSource>();
        PlayDelayed(playRoutine->Token()).Forget(*this);
    }
}

void MusicPlayer::OnDisable() {
    if (onDisable == AudioPlaybackBehaviour::Stop) Stop();
    else if (onDisable == AudioPlaybackBehaviour::Play) Play();
}

void MusicPlayer::OnDestroy() {
    if (AudioService::Instance() == nullptr) return;
    if (onDestroy == AudioPlaybackBehaviour::Stop) Stop();
    else if (onDestroy == AudioPlaybackBehaviour::Play) Play();
}

Engine::Task<void> MusicPlayer::PlayDelayed(Engine::CancellationToken token) {
    co_await Engine::Yield(token);
    co_await Engine::WaitUntil([] { return AudioService::Instance() != nullptr; }, token);
    co_await Engine::WaitUntil([] { return AudioService::Instance() != nullptr && AudioService::Instance()->Initialized(); }, token);
    playRoutine.reset();
    PlayBehaviour();
}

void MusicPlayer::PlayBehaviour() {
    IAudioService* service = AudioService::Instance();
    if (service == nullptr) return;
    switch (fadeBehaviour) {
    case FadeBehaviour::None: Play(); break;
    case FadeBehaviour::AdditiveFadeIn: helper = service->FadeMusicIn(audio, fadeTime, false); break;
    case FadeBehaviour::CrossFadeIn:
    case FadeBehaviour::FadeOutAndFadeIn: {
        float t = fadeBehaviour == FadeBehaviour::CrossFadeIn ? fadeTime : fadeTime / 2.0f;
        MusicChannelHelper* main = service->MainMusicHelper();
        if (main != nullptr && main->enabled()) service->FadeMainMusicOut(t);
        Invoke("Play", t);
        break;
    }
    }
}

void MusicPlayer::Play() {
    IAudioService* service = AudioService::Instance();
    if (service == nullptr) return;
    if (service->IsMusicPlaying(audio) && !restartOnReplay) return;
    if (keepPlaybackPosition) {
        MusicChannelHelper* main = service->MainMusicHelper();
        if (main == nullptr) return;
        Engine::AudioSource* mainSource = main->AudioSource();
        if (mainSource != nullptr && mainSource->isPlaying()) {
            float position = mainSource->time();
            helper = service->PlayMusic(audio, &transform(), nullptr);
            if (MusicChannelHelper* h = helper.Get())
                if (Engine::AudioSource* s = h->AudioSource()) s->SetTime(position);
        } else {
            helper = service->PlayMusic(audio, &transform(), nullptr);
        }
        return;
    }
    service->StopMusicIfPlaying(audio, &transform(), true);
    helper = service->PlayMusic(audio, &transform(), nullptr);
}

void MusicPlayer::Stop() {
    if (IAudioService* service = AudioService::Instance()) service->StopMusic(audio, &transform(), true);
    helper = nullptr;
}

} // namespace Tovane::BaseServices::Audio
