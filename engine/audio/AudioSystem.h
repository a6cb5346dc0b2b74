#pragma once
// Drives audio from the frame loop: at the input stage the device without a clock of its own
// moves playback on; at the late stage (after LateUpdate, so after anything that moves sources)
// every source's gain and pan towards the listener and its filters go to the mix.
// One per process; it joins each Application as an engine system when the first source of
// that application is made.
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/EngineContext.h"

namespace Engine {

class AudioSource;
class AudioListener;

class AudioSystem final : public IEngineSystem {
public:
    static constexpr ContextSlot Slot = ContextSlot::AudioSystem;
    static AudioSystem& Instance();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& Mixer() { return mixer; }
    IAudioDevice& Device() { return *device; }
    // Installs an output; null installs the null device. The old device is shut down first.
    void SetDevice(std::unique_ptr<IAudioDevice> newDevice);

    // Registers with the running application (once per application).
    void Join();
    // The first enabled listener, or null.
    AudioListener* ActiveListener() const;

    // After the camera system, so the listener on the camera has moved for this frame.
    int SystemOrder() const override { return 100; }
    void OnInputStage() override;
    void OnLateStage() override;

private:
    friend class EngineContext;
    friend class AudioSource;
    friend class AudioListener;
    AudioSystem();
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    AudioMixer mixer;
    std::unique_ptr<IAudioDevice> device;
    std::vector<AudioSource*> sources;
    std::vector<AudioSource*> sourcesScratch; // OnLateStage's copy of `sources`, its buffer reused
    std::vector<AudioListener*> listeners;
};

} // namespace Engine
