#include "BaseScripts/Runtime/AudioService/Components/VideoPlayerVolume.h"

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaitables.h"

namespace Tovane::BaseServices::Audio {

void VideoPlayerVolume::ListenForPreparation() {
    if (Engine::VideoPlayer* player = videoPlayer.Get())
        preparedSubscription = player->prepareCompleted.Subscribe([this](Engine::VideoPlayer& p) { AttachAudioSource(p); });
}

void VideoPlayerVolume::OnEnable() {
    Engine::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) return;
    ListenForPreparation();
    if (player->isPlaying() && !soundHelper) PlayRoutine().Forget(*this);
}

void VideoPlayerVolume::OnDisable() {
    preparedSubscription = Engine::Subscription();
    if (SoundChannelHelper* channel = soundHelper.Get()) {
        UnsubscribeFromAudioEvents();
        channel->Reserved = false;
    }
    soundHelper = nullptr;
}

void VideoPlayerVolume::Init() { PlayRoutine().Forget(*this); }

void VideoPlayerVolume::AttachAudioSource(Engine::VideoPlayer&) { PlayRoutine().Forget(*this); }

Engine::Task<void> VideoPlayerVolume::PlayRoutine() {
    Engine::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) co_return;
    player->SetEnabled(false);
    // A channel already held is used again: taking a new one at every preparation would reserve
    // the pool away one channel at a time.
    if (!soundHelper) {
        AudioService* service = AudioService::Instance();
        if (AudioServiceInternal* manager = service != nullptr ? service->InternalInstance() : nullptr)
            soundHelper = manager->GetFreeSoundHelper();
    }
    if (SoundChannelHelper* channel = soundHelper.Get()) {
        channel->Reserved = true;
        Engine::AudioSource* source = channel->AudioSource();
        player->audioOutputMode = Engine::VideoAudioOutputMode::AudioSource;
        player->SetTargetAudioSource(0, source);
        UnsubscribeFromAudioEvents();
        SubscribeToVolumeEvents();
        subscribedChannel = volumeChannel;
        if (source != nullptr) {
            // The channel keeps the pitch and volume of its last sound; the video plays at its
            // own speed and at the volume of its channel from the start.
            source->SetPitch(1.0f);
            source->SetVolume(Volume());
        }
    } else {
        Engine::Log::Warning("VideoPlayerVolume on '" + gameObject().name +
                             "' found no free sound channel; the video's sound does not follow the audio volumes");
    }
    player->SetEnabled(true);
    preparedSubscription = Engine::Subscription();
    player->Prepare();
    co_await Engine::WaitUntil([this] { return !videoPlayer || videoPlayer->isPrepared(); });
    player = videoPlayer.Get();
    if (player == nullptr) co_return;
    player->Play();
    ListenForPreparation();
}

void VideoPlayerVolume::SubscribeToVolumeEvents() {
    IAudioService* service = AudioService::Instance();
    AudioServiceInternal* m = service != nullptr ? service->InternalInstance() : nullptr;
    if (service == nullptr || m == nullptr) return;
    Engine::Handle<AudioServiceInternal> manager(m);
    auto handler = [this](float v) { OnUpdateVolume(v); };
    switch (volumeChannel) {
    case VolumeChannel::Music:
        GetChannelVolume = [manager] { return manager ? manager->ModifiedMusicVolume() : 1.0f; };
        volumeSubscription = service->OnMusicVolumeChanged().Subscribe(handler);
        break;
    case VolumeChannel::Sound:
        GetChannelVolume = [manager] { return manager ? manager->ModifiedSoundVolume() : 1.0f; };
        volumeSubscription = service->OnSoundVolumeChanged().Subscribe(handler);
        break;
    case VolumeChannel::Voice:
        GetChannelVolume = [manager] { return manager ? manager->ModifiedVoiceVolume() : 1.0f; };
        volumeSubscription = service->OnVoiceVolumeChanged().Subscribe(handler);
        break;
    }
}

void VideoPlayerVolume::UnsubscribeFromAudioEvents() {
    GetChannelVolume = nullptr;
    volumeSubscription = Engine::Subscription();
}

void VideoPlayerVolume::OnUpdateVolume(float) {
    if (SoundChannelHelper* channel = soundHelper.Get())
        if (Engine::AudioSource* source = channel->AudioSource()) source->SetVolume(Volume());
}

} // namespace Tovane::BaseServices::Audio
