#include "BaseScripts/Runtime/AudioService/BaseAudioFileObject.h"

#include "BaseScripts/Runtime/AudioService/Utils.h"

namespace Tovane::BaseServices::Audio {

std::string BaseAudioFileObject::SafeName() const { return Utils::ConvertToAlphanumeric(name, false); }

std::string BaseAudioFileObject::ToString() const { return name + " (" + TypeFullName() + ")"; }

} // namespace Tovane::BaseServices::Audio
