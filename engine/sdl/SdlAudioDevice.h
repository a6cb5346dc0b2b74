#pragma once
// The sound card through SDL: opens the default output as 32-bit float stereo and runs the
// engine's mixing routine inside SDL's audio callback, on SDL's audio thread.
#include <memory>

#include "engine/audio/IAudioDevice.h"

namespace Engine {

class SdlAudioDevice : public IAudioDevice {
public:
    // Null, with the SDL error logged, when no output can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(int sampleRate = 48000, int bufferFrames = 1024);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int SampleRate() const override { return rate; }
    void Start(AudioMixer& mixer) override;
    void Shutdown() override;
    // SDL pulls the mix on its own clock.
    void OnFrame(AudioMixer&, double) override {}

private:
    SdlAudioDevice() = default;
    static void Callback(void* self, unsigned char* stream, int length);

    unsigned int device = 0;
    int rate = 0;
    bool ownsSubsystem = false;
    AudioMixer* source = nullptr; // read by the callback under SDL's device lock
};

} // namespace Engine
