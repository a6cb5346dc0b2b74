#include "BaseScripts/Runtime/AudioService/Components/SoundPlayer.h"

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "engine/tasks/Awaitables.h"

namespace Tovane::BaseServices::Audio {

void SoundPlayer::Act(AudioPlaybackBehaviour behaviour, bool delayed) {
    if (behaviour == AudioPlaybackBehaviour::Stop) {
        Stop();
    } else if (behaviour == AudioPlaybackBehaviour::Play) {
        if (!delayed) {
            Play();
        } else if (!activated) {
            activated = true;
            PlayOnEnable().Forget(*this);
        }
    }
}

void SoundPlayer::Start() { Act(onStart, true); }
void SoundPlayer::OnEnable() { Act(onEnable, true); }
void SoundPlayer::OnDisable() { Act(onDisable, false); }
void SoundPlayer::OnDestroy() { Act(onDestroy, false); }

Engine::Task<void> SoundPlayer::PlayOnEnable() {
    // Always hand back first: the engine enables a component before starting it, and the start
    // must still find this play pending.
    co_await Engine::Yield();
    co_await Engine::WaitUntil([] { return AudioService::Instance() != nullptr; });
    co_await Engine::WaitUntil([] { return AudioService::Instance() != nullptr && AudioService::Instance()->Initialized(); });
    Play();
}

void SoundPlayer::Play() {
    if (IAudioService* service = AudioService::Instance()) helper = service->PlaySound(audio, &transform(), nullptr);
    activated = false;
}

void SoundPlayer::Stop() {
    if (IAudioService* service = AudioService::Instance()) service->StopSoundIfPlaying(audio, &transform(), true);
}

} // namespace Tovane::BaseServices::Audio
