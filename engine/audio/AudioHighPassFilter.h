#pragma once
// High-pass: a resonant two-pole filter that removes what lies below the cutoff.
#include "engine/audio/AudioFilter.h"

namespace Engine {

class AudioHighPassFilter : public AudioFilter {
public:
    float cutoffFrequency = 5000.0f; // Hz, 10..22000
    float highpassResonanceQ = 1.0f; // 1..10

    void Describe(AudioFilterSettings& settings) const override {
        settings.highPassOn = true;
        settings.highPass = {cutoffFrequency, highpassResonanceQ};
    }
};

} // namespace Engine
