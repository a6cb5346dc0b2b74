#pragma once
// Plays its sound when its object starts (by default) and stops it when the object is disabled,
// following the object's transform.
#include "BaseScripts/Runtime/AudioService/Components/BaseAudioFeedback.h"
#include "BaseScripts/Runtime/AudioService/SoundChannelHelper.h"
#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::Audio {

class SoundPlayer : public BaseAudioFeedback<SoundFileObject> {
public:
    AudioPlaybackBehaviour onStart = AudioPlaybackBehaviour::Play;
    AudioPlaybackBehaviour onEnable = AudioPlaybackBehaviour::None;
    AudioPlaybackBehaviour onDisable = AudioPlaybackBehaviour::Stop;
    AudioPlaybackBehaviour onDestroy = AudioPlaybackBehaviour::None;

    SoundChannelHelper* SoundHelper() const { return helper.Get(); }
    void Play();
    void PlaySound() { Play(); }
    void Stop();
    // Waits for the audio service, then plays.
    Engine::Task<void> PlayOnEnable();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Act(AudioPlaybackBehaviour behaviour, bool delayed);

    bool activated = false;
    Engine::Handle<SoundChannelHelper> helper;
};

} // namespace Tovane::BaseServices::Audio
