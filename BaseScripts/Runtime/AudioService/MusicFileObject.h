#pragma once
// A music asset: played on music channels at pitch 1; the first music channel is the main one.
#include "BaseScripts/Runtime/AudioService/BaseAudioFileObject.h"
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Tovane::BaseServices::Audio {

class MusicChannelHelper;

class MusicFileObject : public BaseAudioFileObject {
public:
    // Plays this music through the running audio service's channel manager.
    void Play(bool isMain);
    void Play(Engine::Transform* target, MusicChannelHelper* channel);
    void Play(Engine::Vector3 position, MusicChannelHelper* channel);

protected:
    const char* TypeFullName() const override { return "Tovane::BaseServices::Audio::MusicFileObject"; }
};

} // namespace Tovane::BaseServices::Audio
