#pragma once
// The mixing routine: every playing voice resampled to the output rate, filtered, panned and
// summed into interleaved stereo. One lock guards the voices, so a device thread can mix while
// the main thread starts and stops them.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace Engine {

class AudioMixer {
public:
    explicit AudioMixer(int sampleRate = 44100);

    std::shared_ptr<AudioVoice> AddVoice();
    void RemoveVoice(const std::shared_ptr<AudioVoice>& voice);
    std::size_t VoiceCount() const;

    // Held by whoever reads or writes a voice.
    std::mutex& Mutex() const { return mutex; }
    int SampleRate() const;
    void SetSampleRate(int sampleRate);

    // Renders `frames` stereo frames into `out` (2 * frames floats, overwritten) and moves every
    // playing voice on by that much audio.
    void Mix(float* out, int frames);
    // Moves every playing voice on by `seconds` without rendering, as a real output would have.
    void Advance(double seconds);

private:
    void MixVoice(AudioVoice& voice, float* out, int frames);

    mutable std::mutex mutex;
    int rate;
    std::vector<std::shared_ptr<AudioVoice>> voices;
};

} // namespace Engine
