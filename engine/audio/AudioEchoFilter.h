#pragma once
// Echo: a feedback delay line.
#include "engine/audio/AudioFilter.h"

namespace Engine {

class AudioEchoFilter : public AudioFilter {
public:
    float delay = 500.0f;     // ms, 10..5000
    float decayRatio = 0.5f;  // 0..1, each repeat's share of the one before
    float wetMix = 1.0f;      // 0..1
    float dryMix = 1.0f;      // 0..1

    void Describe(AudioFilterSettings& settings) const override {
        settings.echoOn = true;
        settings.echo = {delay, decayRatio, wetMix, dryMix};
    }
};

} // namespace Engine
