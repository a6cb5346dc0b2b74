#pragma once
// Operations to bind to editor-authored events (buttons, animation events): play or stop sounds
// by asset or by the name of a value of the default library's generated enumeration, and set
// the service's volumes.
#include <string>

#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"
#include "engine/core/Component.h"

namespace Tovane::BaseServices::Audio {

class AudioEvents : public Engine::Component {
public:
    void PlaySoundByReference(SoundFileObject* sound);
    void PlaySoundByEnum(const std::string& enumName);
    void StopSoundByEnum(const std::string& enumName);
    void StopSoundByEnumInstantly(const std::string& enumName);
    void SetMasterVolume(float newVal);
    void SetMusicVolume(float newVal);
    void SetSoundVolume(float newVal);
    void SetVoiceVolume(float newVal);
    // The value's position in the default library's sound enumeration (only the part after the
    // last period counts), or -1.
    int SoundNameToIndex(const std::string& enumName);

private:
    void StopByEnum(const std::string& enumName, bool stopInstantly);
};

} // namespace Tovane::BaseServices::Audio
