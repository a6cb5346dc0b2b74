#pragma once
// Sends a video player's sound through a reserved sound channel, so that the video follows the
// audio service's volumes. One channel is held from the first preparation until the component
// is disabled; later preparations reuse it.
#include <functional>

#include "BaseScripts/Runtime/AudioService/SoundChannelHelper.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "engine/video/VideoPlayer.h"

namespace Tovane::BaseServices::Audio {

class VideoPlayerVolume : public Engine::Component {
public:
    // Numbered differently from the service's channels.
    enum class VolumeChannel { Music = 0, Sound = 1, Voice = 2 };
    using VolumeDelegate = std::function<float()>;

    VolumeChannel volumeChannel = VolumeChannel::Sound;
    float relativeVolume = 1;
    Engine::Handle<Engine::VideoPlayer> videoPlayer;
    VolumeDelegate GetChannelVolume;

    float Volume() const { return (GetChannelVolume ? GetChannelVolume() : 1.0f) * relativeVolume; }
    SoundChannelHelper* SoundHelper() const { return soundHelper.Get(); }

    // Starts the attach routine.
    void Init();
    void AttachAudioSource(Engine::VideoPlayer& player);
    Engine::Task<void> PlayRoutine();
    void SubscribeToVolumeEvents();
    void UnsubscribeFromAudioEvents();
    void OnUpdateVolume(float ignored);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenForPreparation();

    VolumeChannel subscribedChannel = VolumeChannel::Sound;
    Engine::Handle<SoundChannelHelper> soundHelper;
    Engine::Subscription preparedSubscription;
    Engine::Subscription volumeSubscription;
};

} // namespace Tovane::BaseServices::Audio
