#pragma once
// Base of the music player: how a replay treats music that already plays.
#include "BaseScripts/Runtime/AudioService/Components/BaseAudioFeedback.h"
#include "BaseScripts/Runtime/AudioService/MusicFileObject.h"

namespace Tovane::BaseServices::Audio {

class BaseAudioMusicFeedback : public BaseAudioFeedback<MusicFileObject> {
public:
    // Continue where the main music was.
    bool keepPlaybackPosition = true;
    bool restartOnReplay = false;
    // Kept for the editor; the music player always stops at once.
    bool stopInstantly = false;

protected:
    BaseAudioMusicFeedback() = default;
};

} // namespace Tovane::BaseServices::Audio
