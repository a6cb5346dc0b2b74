#pragma once
// The audio service. (Placeholder until the audio service is built.)
#include "BaseScripts/Runtime/AudioService/AudioServiceSettings.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/BaseService.h"

namespace Tovane::BaseServices::Audio {

class AudioService : public BaseService, public IAudioService {
public:
    explicit AudioService(AudioServiceSettings* settings);

private:
    AudioServiceSettings* settings;
};

} // namespace Tovane::BaseServices::Audio
