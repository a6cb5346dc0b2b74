#pragma once
// Sounds and music played from sound assets or by name, with volume channels.
// (Placeholder until the audio service is built.)
namespace Tovane::BaseServices::Audio {

class IAudioService {
public:
    virtual ~IAudioService() = default;
};

} // namespace Tovane::BaseServices::Audio
