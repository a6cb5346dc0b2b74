#pragma once
// The parameters of the six effect filters as the mix sees them, one block per filter with its
// switch. Units: frequencies in Hz, delays in milliseconds, levels and mixes 0..1, reverb levels
// in millibels.
namespace Engine {

struct ChorusParameters {
    float dryMix = 0.5f;
    float wetMix1 = 0.5f;
    float wetMix2 = 0.5f;
    float wetMix3 = 0.5f;
    float delay = 40.0f;
    float rate = 0.8f;
    float depth = 0.03f;
};

struct DistortionParameters {
    float distortionLevel = 0.5f;
};

struct EchoParameters {
    float delay = 500.0f;
    float decayRatio = 0.5f;
    float wetMix = 1.0f;
    float dryMix = 1.0f;
};

struct PassParameters {
    float cutoffFrequency = 5000.0f;
    float resonanceQ = 1.0f;
};

struct ReverbParameters {
    int reverbPreset = 0;
    float dryLevel = 0.0f;
    float room = -1000.0f;
    float roomHF = -100.0f;
    float roomLF = 0.0f;
    float decayTime = 1.49f;
    float decayHFRatio = 0.83f;
    float reflectionsLevel = -2602.0f;
    float reflectionsDelay = 0.007f;
    float reverbLevel = 200.0f;
    float reverbDelay = 0.011f;
    float hfReference = 5000.0f;
    float lfReference = 250.0f;
    float diffusion = 100.0f;
    float density = 100.0f;
};

struct AudioFilterSettings {
    bool chorusOn = false;
    ChorusParameters chorus;
    bool distortionOn = false;
    DistortionParameters distortion;
    bool echoOn = false;
    EchoParameters echo;
    bool highPassOn = false;
    PassParameters highPass;
    bool lowPassOn = false;
    PassParameters lowPass;
    bool reverbOn = false;
    ReverbParameters reverb;
};

} // namespace Engine
