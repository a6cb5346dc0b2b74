#pragma once
// Plays its music when its object starts (by default) and stops it when the object is
// destroyed, optionally fading in beside, across or after the main music.
#include <memory>

#include "BaseScripts/Runtime/AudioService/Components/BaseAudioMusicFeedback.h"
#include "BaseScripts/Runtime/AudioService/MusicChannelHelper.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::Audio {

class MusicPlayer : public BaseAudioMusicFeedback {
public:
    enum class FadeBehaviour { None = 0, AdditiveFadeIn = 1, CrossFadeIn = 2, FadeOutAndFadeIn = 3 };

    AudioPlaybackBehaviour onStart = AudioPlaybackBehaviour::Play;
    AudioPlaybackBehaviour onEnable = AudioPlaybackBehaviour::None;
    AudioPlaybackBehaviour onDisable = AudioPlaybackBehaviour::None;
    AudioPlaybackBehaviour onDestroy = AudioPlaybackBehaviour::Stop;
    FadeBehaviour fadeBehaviour = FadeBehaviour::None;
    float fadeTime = 0;

    MusicChannelHelper* MusicHelper() const { return helper.Get(); }
    void Play();
    void PlayBehaviour();
    void Stop();
    // Waits for the audio service, then plays by the fade behaviour.
    Engine::Task<void> PlayDelayed(Engine::CancellationToken token);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Handle<MusicChannelHelper> helper;
    std::shared_ptr<Engine::CancellationTokenSource> playRoutine;
};

} // namespace Tovane::BaseServices::Audio
