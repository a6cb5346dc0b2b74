#pragma once
// A sound channel: a random pitch per play and, for looping sounds, a new random clip and pitch
// each time the clip wraps round.
#include "BaseScripts/Runtime/AudioService/BaseAudioChannelHelper.h"
#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"

namespace Tovane::BaseServices::Audio {

class SoundChannelHelper : public BaseAudioChannelHelper<SoundFileObject> {
public:
    VolumeChannel DefaultChannel() const override { return VolumeChannel::Sound; }
    void OnDisable() override;
    void Update() override;
    Engine::AudioSource* Play(SoundFileObject* asset) override;
    void Stop(bool stopInstantly) override;

    float PrevPlaybackTime() const { return prevPlaybackTime; }

protected:
    bool PitchIncludesTimeScale() const override { return true; }

private:
    float prevPlaybackTime = -1;
};

} // namespace Tovane::BaseServices::Audio
