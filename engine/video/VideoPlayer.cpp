#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"

namespace Engine {

void VideoPlayer::SetTargetAudioSource(int trackIndex, AudioSource* source) {
    // One audio track per video: the first.
    if (trackIndex == 0) targetSource = Handle<AudioSource>(source);
}

AudioSource* VideoPlayer::GetTargetAudioSource(int trackIndex) const { return trackIndex == 0 ? targetSource.Get() : nullptr; }

void VideoPlayer::Prepare() {
    if (prepared || (!clip && url.empty())) return;
    preparing = true;
}

void VideoPlayer::Play() {
    if (!prepared) {
        playWhenPrepared = true;
        Prepare();
        return;
    }
    StartPlayback();
}

void VideoPlayer::StartPlayback() {
    playing = true;
    playWhenPrepared = false;
    position = 0.0;
    if (audioOutputMode != VideoAudioOutputMode::AudioSource || !clip || !clip->audioTrack) return;
    if (AudioSource* source = targetSource.Get()) {
        source->SetClip(clip->audioTrack);
        source->SetLoop(isLooping);
        source->Play();
    }
}

void VideoPlayer::StopTrack() {
    AudioSource* source = targetSource.Get();
    if (source != nullptr && clip && source->clip() == clip->audioTrack) source->Stop();
}

void VideoPlayer::Stop() {
    playing = false;
    playWhenPrepared = false;
    position = 0.0;
    StopTrack();
}

void VideoPlayer::Update() {
    if (preparing) {
        preparing = false;
        prepared = true;
        prepareCompleted.Raise(*this);
        if (playWhenPrepared && !playing) StartPlayback();
        return;
    }
    if (!playing) return;
    position += Time::unscaledDeltaTime();
    double len = length();
    if (len <= 0.0 || position < len) return;
    if (isLooping) {
        position -= len;
        loopPointReached.Raise(*this);
    } else {
        Stop();
        loopPointReached.Raise(*this);
    }
}

void VideoPlayer::OnDisable() {
    if (playing) Stop();
    preparing = false;
}

} // namespace Engine
