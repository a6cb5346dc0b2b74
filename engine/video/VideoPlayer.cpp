#include "engine/video/VideoPlayer.h"

#include <atomic>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

namespace {
// A process-wide fact like the display: set once by the program that draws.
std::atomic<bool> picturesWanted{false};
} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() {
    textureName = "video_player_" + std::to_string(GetInstanceID());
    RuntimeTextures::Publish(textureName, this);
}

void VideoPlayer::OnDestroy() { RuntimeTextures::Withdraw(textureName, this); }

RuntimePicture VideoPlayer::CurrentPicture() const { return {&rgba, pictureWidth, pictureHeight, picturesShown}; }

void VideoPlayer::SetPicturesWanted(bool wanted) { picturesWanted = wanted; }
bool VideoPlayer::PicturesWanted() { return picturesWanted; }

void VideoPlayer::SetTargetAudioSource(int trackIndex, AudioSource* source) {
    // One audio track per video: the first.
    if (trackIndex == 0) targetSource = Handle<AudioSource>(source);
}

AudioSource* VideoPlayer::GetTargetAudioSource(int trackIndex) const { return trackIndex == 0 ? targetSource.Get() : nullptr; }

void VideoPlayer::Prepare() {
    if (!clip && url.empty()) return;
    // A clip set by hand, or the URL already opened, stays prepared; a new URL is opened again.
    if (prepared && ((clip && clip != madeClip) || url == openedUrl)) return;
    prepared = false;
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

void VideoPlayer::FinishPreparing() {
    preparing = false;
    const bool fromFile = !clip || clip == madeClip;
    if (fromFile && !url.empty()) {
        std::string error;
        decoder = VideoDecoder::Open(url, &error);
        // The previous file's picture is not this one's.
        rgba.clear();
        if (!decoder) {
            clip.reset();
            madeClip.reset();
            openedUrl.clear();
            playWhenPrepared = false;
            Log::Warning("VideoPlayer on '" + gameObject().name + "': " + error);
            errorReceived.Raise(*this, error);
            return;
        }
        openedUrl = url;
        auto made = std::make_shared<VideoClip>();
        made->name = url;
        made->length = decoder->duration();
        if (audioOutputMode == VideoAudioOutputMode::AudioSource) made->audioTrack = decoder->DecodeAudio(url);
        clip = made;
        madeClip = std::move(made);
        pictureWidth = decoder->width();
        pictureHeight = decoder->height();
        RestartPictures();
    }
    prepared = true;
    prepareCompleted.Raise(*this);
    if (playWhenPrepared && !playing) StartPlayback();
}

void VideoPlayer::StartPlayback() {
    playing = true;
    playWhenPrepared = false;
    position = 0.0;
    if (shownSinceStart) RestartPictures();
    DecodePictures();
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

void VideoPlayer::RestartPictures() {
    hasNext = false;
    picturesEnded = false;
    shownSinceStart = false;
    if (decoder && !decoder->Rewind()) picturesEnded = true;
}

void VideoPlayer::DecodePictures() {
    if (!decoder || !PicturesWanted()) return;
    while (!picturesEnded) {
        if (!hasNext) {
            hasNext = decoder->NextFrame(nextRgba, nextTime);
            if (!hasNext) {
                picturesEnded = true;
                return;
            }
        }
        // The first picture shows at once; later ones when the clock reaches them.
        if (shownSinceStart && nextTime > position) return;
        rgba.swap(nextRgba);
        hasNext = false;
        shownSinceStart = true;
        ++picturesShown;
    }
}

void VideoPlayer::Update() {
    if (preparing) {
        FinishPreparing();
        return;
    }
    if (!playing) return;
    position += Time::unscaledDeltaTime();
    double len = length();
    if (len <= 0.0 || position < len) {
        DecodePictures();
        return;
    }
    if (isLooping) {
        position -= len;
        RestartPictures();
        DecodePictures();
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
