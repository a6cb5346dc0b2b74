#pragma once
// Plays a video clip or a URL on the frame clock. Pictures are not decoded; what the player
// gives the game is preparation, play, stop, time and its audio track, which it can send
// to an AudioSource.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/video/VideoClip.h"

namespace Engine {

enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };

class VideoPlayer : public Component {
public:
    std::shared_ptr<VideoClip> clip;
    std::string url; // used when no clip is set
    bool isLooping = false;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;

    // The source that plays audio track `trackIndex` when the output mode is AudioSource.
    void SetTargetAudioSource(int trackIndex, AudioSource* source);
    AudioSource* GetTargetAudioSource(int trackIndex) const;

    // Preparation completes in a later frame (raising prepareCompleted) when there is a clip or URL.
    void Prepare();
    bool isPrepared() const { return prepared; }
    // Plays at once when prepared, else prepares first and plays when ready.
    void Play();
    void Stop();
    bool isPlaying() const { return playing; }
    double time() const { return position; }
    double length() const { return clip ? clip->length : 0.0; }

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> loopPointReached;

    void Update() override;
    void OnDisable() override;

private:
    void StartPlayback();
    void StopTrack();

    Handle<AudioSource> targetSource;
    bool preparing = false;
    bool prepared = false;
    bool playWhenPrepared = false;
    bool playing = false;
    double position = 0.0;
};

} // namespace Engine
