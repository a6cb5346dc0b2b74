#include "engine/audio/AudioReverbFilter.h"

namespace Engine {

namespace {

struct PresetValues {
    float room, roomHF, decayTime, decayHFRatio, reflectionsLevel, reflectionsDelay, reverbLevel, reverbDelay, diffusion, density;
};

// Indexed by AudioReverbPreset (Off and User have no entry of their own).
constexpr PresetValues Presets[] = {
    /* Off        */ {-10000.0f, -10000.0f, 1.0f, 1.0f, -10000.0f, 0.0f, -10000.0f, 0.0f, 0.0f, 0.0f},
    /* Generic    */ {-1000.0f, -100.0f, 1.49f, 0.83f, -2602.0f, 0.007f, 200.0f, 0.011f, 100.0f, 100.0f},
    /* Room       */ {-1000.0f, -454.0f, 0.4f, 0.83f, -1646.0f, 0.002f, 53.0f, 0.003f, 100.0f, 100.0f},
    /* Hall       */ {-1000.0f, -500.0f, 3.9f, 0.7f, -1230.0f, 0.02f, -2.0f, 0.029f, 100.0f, 100.0f},
    /* Cave       */ {-1000.0f, 0.0f, 2.91f, 1.3f, -602.0f, 0.015f, -302.0f, 0.022f, 100.0f, 100.0f},
    /* Arena      */ {-1000.0f, -698.0f, 7.24f, 0.33f, -1166.0f, 0.02f, 16.0f, 0.03f, 100.0f, 100.0f},
    /* Forest     */ {-1000.0f, -3300.0f, 1.49f, 0.54f, -2560.0f, 0.162f, -229.0f, 0.088f, 79.0f, 100.0f},
    /* Underwater */ {-1000.0f, -4000.0f, 1.49f, 0.1f, -449.0f, 0.007f, 1700.0f, 0.011f, 100.0f, 100.0f},
};

} // namespace

void AudioReverbFilter::SetReverbPreset(AudioReverbPreset value) {
    preset = value;
    int index = static_cast<int>(value);
    if (index < 0 || index >= static_cast<int>(sizeof Presets / sizeof Presets[0])) return;
    const PresetValues& p = Presets[index];
    room = p.room;
    roomHF = p.roomHF;
    decayTime = p.decayTime;
    decayHFRatio = p.decayHFRatio;
    reflectionsLevel = p.reflectionsLevel;
    reflectionsDelay = p.reflectionsDelay;
    reverbLevel = p.reverbLevel;
    reverbDelay = p.reverbDelay;
    diffusion = p.diffusion;
    density = p.density;
}

void AudioReverbFilter::Describe(AudioFilterSettings& settings) const {
    settings.reverbOn = true;
    settings.reverb = {static_cast<int>(preset), dryLevel, room, roomHF, roomLF, decayTime, decayHFRatio, reflectionsLevel,
                       reflectionsDelay, reverbLevel, reverbDelay, hfReference, lfReference, diffusion, density};
}

} // namespace Engine
