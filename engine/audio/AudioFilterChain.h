#pragma once
// The per-voice signal path of the effect filters. Distortion, echo, high-pass and low-pass are
// processed; chorus and reverb keep their parameters but leave the signal as it is.
#include <vector>

#include "engine/audio/AudioFilterSettings.h"

namespace Engine {

class AudioFilterChain {
public:
    // Main thread, under the mixer's lock: takes new settings, allocating the echo line if needed.
    void Configure(const AudioFilterSettings& settings, int sampleRate);
    const AudioFilterSettings& Settings() const { return current; }
    // True when some processed filter is on.
    bool Active() const { return current.distortionOn || current.echoOn || current.highPassOn || current.lowPassOn; }
    // Mixing thread: filters one frame of `channels` (1 or 2) samples in place.
    void Process(float* frame, int channels);
    // Forgets the signal history (a new play).
    void Reset();

private:
    struct Biquad {
        float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        float x1[2] = {}, x2[2] = {}, y1[2] = {}, y2[2] = {};
        void Design(bool highPass, float cutoff, float q, int sampleRate);
        float Run(float x, int channel);
    };
    AudioFilterSettings current;
    int rate = 0;
    Biquad low, high;
    std::vector<float> echoLine[2];
    int echoPos = 0;
};

} // namespace Engine
