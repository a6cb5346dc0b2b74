#pragma once
// Decoded sound data: interleaved float samples at the clip's own rate. A clip never changes once
// made, so the mixing thread may read it while the main thread hands it to sources.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // `samples` interleaved by channel; `channels` is 1 or 2.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    // A PCM WAV file (8- or 16-bit integer or 32-bit float, mono or stereo); null with `error` set
    // when the file cannot be read or is not such a file.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromWavBytes(std::string name, std::string_view bytes, std::string* error = nullptr);

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }
    // Frames per channel.
    int samples() const { return frameCount; }
    // Seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(frameCount) / static_cast<float>(sampleRate) : 0.0f; }
    const std::vector<float>& Data() const { return data; }

private:
    std::string clipName;
    int channelCount;
    int sampleRate;
    int frameCount;
    std::vector<float> data;
};

} // namespace Engine
