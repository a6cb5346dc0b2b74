#pragma once
// Reverb: room parameters, set one by one or from a preset. Its parameters reach the mix; the
// mix does not yet process them.
#include "engine/audio/AudioFilter.h"

namespace Engine {

enum class AudioReverbPreset {
    Off = 0,
    Generic = 1,
    Room = 2,
    Hall = 3,
    Cave = 4,
    Arena = 5,
    Forest = 6,
    Underwater = 7,
    User = 8, // the parameters as set
};

class AudioReverbFilter : public AudioFilter {
public:
    AudioReverbPreset reverbPreset() const { return preset; }
    // A preset other than User loads its parameter values; User keeps the current ones.
    void SetReverbPreset(AudioReverbPreset value);

    float dryLevel = 0.0f;            // mB
    float room = -1000.0f;            // mB
    float roomHF = -100.0f;           // mB
    float roomLF = 0.0f;              // mB
    float decayTime = 1.49f;          // s
    float decayHFRatio = 0.83f;
    float reflectionsLevel = -2602.0f; // mB
    float reflectionsDelay = 0.007f;  // s
    float reverbLevel = 200.0f;       // mB
    float reverbDelay = 0.011f;       // s
    float hfReference = 5000.0f;      // Hz
    float lfReference = 250.0f;       // Hz
    float diffusion = 100.0f;         // %
    float density = 100.0f;           // %

    void Describe(AudioFilterSettings& settings) const override;

private:
    AudioReverbPreset preset = AudioReverbPreset::Generic;
};

} // namespace Engine
