#pragma once
// Chorus: the dry signal with up to three delayed, modulated copies. Its parameters reach the
// mix; the mix does not yet process them.
#include "engine/audio/AudioFilter.h"

namespace Engine {

class AudioChorusFilter : public AudioFilter {
public:
    float dryMix = 0.5f;
    float wetMix1 = 0.5f;
    float wetMix2 = 0.5f;
    float wetMix3 = 0.5f;
    float delay = 40.0f; // ms
    float rate = 0.8f;   // Hz
    float depth = 0.03f;

    void Describe(AudioFilterSettings& settings) const override {
        settings.chorusOn = true;
        settings.chorus = {dryMix, wetMix1, wetMix2, wetMix3, delay, rate, depth};
    }
};

} // namespace Engine
