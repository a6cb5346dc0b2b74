#pragma once
// A music channel: pitch 1, and a fade-out that starts at once and stops the source at its end.
#include "BaseScripts/Runtime/AudioService/BaseAudioChannelHelper.h"
#include "BaseScripts/Runtime/AudioService/MusicFileObject.h"

namespace Tovane::BaseServices::Audio {

class MusicChannelHelper : public BaseAudioChannelHelper<MusicFileObject> {
public:
    VolumeChannel DefaultChannel() const override { return VolumeChannel::Music; }
    void OnDisable() override;
    Engine::AudioSource* Play(MusicFileObject* asset) override;
    void Stop(bool stopInstantly) override;
    Engine::Task<void> FadeOut(float fadeTime, Engine::CancellationToken token) override;
};

} // namespace Tovane::BaseServices::Audio
