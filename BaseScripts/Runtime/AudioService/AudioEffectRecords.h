#pragma once
// The effect settings an audio asset carries, one record per filter; `enabled` switches the
// filter on for the asset's plays. Values go to the engine's filters unchanged.
namespace Tovane::BaseServices::Audio {

struct AudioChorusObj {
    bool enabled = false;
    float dryMix = 0, wetMix1 = 0, wetMix2 = 0, wetMix3 = 0, delay = 0, rate = 0, depth = 0;
};

struct AudioDistortionObj {
    bool enabled = false;
    float distortionLevel = 0;
};

struct AudioEchoObj {
    bool enabled = false;
    float delay = 0, decayRatio = 0, wetMix = 0, dryMix = 0;
};

struct AudioHighPassObj {
    bool enabled = false;
    float cutoffFrequency = 0, highpassResonanceQ = 0;
};

struct AudioLowPassObj {
    bool enabled = false;
    float cutoffFrequency = 0, lowpassResonanceQ = 0;
};

struct AudioReverbObj {
    bool enabled = false;
    int reverbPreset = 0;
    float dryLevel = 0, room = 0, roomHF = 0, roomLF = 0, decayTime = 0, decayHFRatio = 0, reflectionsLevel = 0,
          reflectionsDelay = 0, reverbLevel = 0, reverbDelay = 0, hFReference = 0, lFReference = 0, diffusion = 0, density = 0;
};

} // namespace Tovane::BaseServices::Audio
