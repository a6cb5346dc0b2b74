#pragma once
// The headless output: renders nothing, but moves playback on by each frame's unscaled time,
// so sources end, loop and free their channels exactly as they would when heard.
#include "engine/audio/IAudioDevice.h"

namespace Engine {

class NullAudioDevice : public IAudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 44100) : rate(sampleRate) {}
    int SampleRate() const override { return rate; }
    void Start(AudioMixer&) override {}
    void Shutdown() override {}
    void OnFrame(AudioMixer& mixer, double unscaledSeconds) override { mixer.Advance(unscaledSeconds); }

private:
    int rate;
};

} // namespace Engine
