#pragma once
// Low-pass: a resonant two-pole filter that removes what lies above the cutoff.
#include "engine/audio/AudioFilter.h"

namespace Engine {

class AudioLowPassFilter : public AudioFilter {
public:
    float cutoffFrequency = 5000.0f; // Hz, 10..22000
    float lowpassResonanceQ = 1.0f;  // 1..10

    void Describe(AudioFilterSettings& settings) const override {
        settings.lowPassOn = true;
        settings.lowPass = {cutoffFrequency, lowpassResonanceQ};
    }
};

} // namespace Engine
