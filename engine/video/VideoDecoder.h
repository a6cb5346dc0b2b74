#pragma once
// A video file opened for reading: its pictures decoded one after another into RGBA and, when it
// has one, its first audio track decoded whole. The codec library stays behind this class.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class VideoDecoder {
public:
    // Null with `error` set when the file cannot be opened or holds no video it can decode.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string* error = nullptr);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    // Seconds; 0 when the file does not say.
    double duration() const;
    double frameRate() const;
    bool hasAudio() const;

    // The next picture, top row first, 4 bytes a pixel, and its time in seconds from the start;
    // false at the end of the file or when the rest cannot be decoded.
    bool NextFrame(std::vector<std::uint8_t>& rgba, double& seconds);
    // Back to the first picture.
    bool Rewind();
    // The first audio track as float samples (mono or stereo); null without one or when it cannot
    // be decoded. Reading it does not move the pictures.
    std::shared_ptr<AudioClip> DecodeAudio(const std::string& name) const;

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
    std::string path;
};

} // namespace Engine
