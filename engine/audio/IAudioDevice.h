#pragma once
// Where the mix goes: the sound card (the SDL device) or nowhere (the null device, headless).
#include "engine/audio/AudioMixer.h"

namespace Engine {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // The output rate; the mixer renders at it.
    virtual int SampleRate() const = 0;
    // Begins output from `mixer`; called once when the device is installed.
    virtual void Start(AudioMixer& mixer) = 0;
    // Stops reading the mixer for good; called before the device is replaced or destroyed.
    virtual void Shutdown() = 0;
    // Once a frame, with the frame's unscaled seconds. A device that pulls the mix on its own
    // clock does nothing here; one without a clock moves playback on by that time.
    virtual void OnFrame(AudioMixer& mixer, double unscaledSeconds) = 0;
};

} // namespace Engine
