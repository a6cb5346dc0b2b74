#pragma once
// Distortion: a soft-clipping wave shaper; `distortionLevel` 0 leaves the sound clean.
#include "engine/audio/AudioFilter.h"

namespace Engine {

class AudioDistortionFilter : public AudioFilter {
public:
    float distortionLevel = 0.5f; // 0..1

    void Describe(AudioFilterSettings& settings) const override {
        settings.distortionOn = true;
        settings.distortion = {distortionLevel};
    }
};

} // namespace Engine
