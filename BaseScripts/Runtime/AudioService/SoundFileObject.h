#pragma once
// A sound asset: played on sound channels with a random pitch around its starting pitch.
#include "BaseScripts/Runtime/AudioService/BaseAudioFileObject.h"
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Tovane::BaseServices::Audio {

class SoundChannelHelper;

class SoundFileObject : public BaseAudioFileObject {
public:
    // Plays this sound through the running audio service's channel manager.
    void Play(Engine::Transform* target, SoundChannelHelper* channel);
    void Play(Engine::Vector3 position, SoundChannelHelper* channel);

    // The pitch of one play: the starting pitch, times the time scale when the sound follows it
    // and the playing service's settings ask for it (`timeScaledSounds`), plus a spread of
    // +-pitchShift drawn from the cosmetic stream (then kept within 0..3).
    static float GetRandomPitch(const SoundFileObject& asset, bool timeScaledSounds);

protected:
    const char* TypeFullName() const override { return "Tovane::BaseServices::Audio::SoundFileObject"; }
};

} // namespace Tovane::BaseServices::Audio
