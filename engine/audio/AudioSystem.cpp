#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"

namespace Engine {

AudioSystem& AudioSystem::Instance() { return EngineContext::Current().Get<AudioSystem>(); }

AudioSystem::AudioSystem() : device(std::make_unique<NullAudioDevice>()) {
    mixer.SetSampleRate(device->SampleRate());
    device->Start(mixer);
}

AudioSystem::~AudioSystem() {
    if (device) device->Shutdown();
    device.reset();
}

void AudioSystem::SetDevice(std::unique_ptr<IAudioDevice> newDevice) {
    if (device) device->Shutdown();
    device = newDevice ? std::move(newDevice) : std::make_unique<NullAudioDevice>();
    mixer.SetSampleRate(device->SampleRate());
    device->Start(mixer);
}

void AudioSystem::Join() {
    // AddSystem ignores a system it already has, so this is cheap to repeat.
    if (Application* app = Application::Current()) app->AddSystem(this);
}

void AudioSystem::Add(AudioSource& source) { sources.push_back(&source); }

void AudioSystem::Remove(AudioSource& source) { sources.erase(std::remove(sources.begin(), sources.end(), &source), sources.end()); }

void AudioSystem::AddListener(AudioListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end()) listeners.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), &listener), listeners.end());
}

AudioListener* AudioSystem::ActiveListener() const {
    for (AudioListener* l : listeners)
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

void AudioSystem::OnInputStage() { device->OnFrame(mixer, Time::unscaledDeltaTime()); }

void AudioSystem::OnLateStage() {
    const AudioListener* listener = ActiveListener();
    std::vector<AudioSource*> snapshot = std::move(sourcesScratch);
    snapshot.assign(sources.begin(), sources.end());
    for (AudioSource* s : snapshot) s->PushMixState(listener);
    snapshot.clear();
    sourcesScratch = std::move(snapshot);
}

} // namespace Engine
