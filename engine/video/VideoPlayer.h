#pragma once
// Plays a video clip or a video file (`url`) on the frame clock: preparation, play, stop, time,
// its audio track sent to an AudioSource, and, when pictures are wanted (a window or a
// screenshot draws them, or a test asks), the current picture decoded into RGBA and published as
// the runtime texture `texture()` that a RawImage shows. Headless runs that want no pictures only
// advance the time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/RuntimeTextures.h"
#include "engine/video/VideoClip.h"

namespace Engine {

class VideoDecoder;

enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };

class VideoPlayer : public Component, public IRuntimePictureSource {
public:
    std::shared_ptr<VideoClip> clip;
    std::string url; // a file path, used when no clip is set
    bool isLooping = false;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;

    VideoPlayer();
    ~VideoPlayer() override;

    // Whether players decode pictures; off by default, so headless runs decode nothing.
    static void SetPicturesWanted(bool wanted);
    static bool PicturesWanted();

    // The source that plays audio track `trackIndex` when the output mode is AudioSource.
    void SetTargetAudioSource(int trackIndex, AudioSource* source);
    AudioSource* GetTargetAudioSource(int trackIndex) const;

    // Preparation completes in a later frame (raising prepareCompleted) when there is a clip or a
    // URL; a URL that cannot be opened or decoded raises errorReceived instead, once, with a warning.
    void Prepare();
    bool isPrepared() const { return prepared; }
    // Plays at once when prepared, else prepares first and plays when ready.
    void Play();
    void Stop();
    bool isPlaying() const { return playing; }
    double time() const { return position; }
    double length() const { return clip ? clip->length : 0.0; }

    // The picture on show (top row first, 4 bytes a pixel); empty before the first is decoded.
    const std::vector<std::uint8_t>& picture() const { return rgba; }
    int width() const { return pictureWidth; }
    int height() const { return pictureHeight; }
    // Counts every picture shown since the player was made; the caller compares two readings.
    std::uint64_t pictureVersion() const { return picturesShown; }
    // The name of the runtime texture showing the picture, published while the player exists.
    const std::string& texture() const { return textureName; }
    RuntimePicture CurrentPicture() const override;

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, const std::string&> errorReceived;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FinishPreparing();
    void StartPlayback();
    void StopTrack();
    // Shows the latest picture whose time has come.
    void DecodePictures();
    void RestartPictures();

    Handle<AudioSource> targetSource;
    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<VideoClip> madeClip; // the clip made for the opened URL
    std::string openedUrl;
    bool preparing = false;
    bool prepared = false;
    bool playWhenPrepared = false;
    bool playing = false;
    double position = 0.0;

    std::vector<std::uint8_t> rgba;
    std::vector<std::uint8_t> nextRgba;
    double nextTime = 0.0;
    bool hasNext = false;
    bool picturesEnded = false;
    bool shownSinceStart = false;
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::uint64_t picturesShown = 0;
    std::string textureName;
};

} // namespace Engine
