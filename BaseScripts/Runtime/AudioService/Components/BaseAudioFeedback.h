#pragma once
// Base of the ready-made audio components: the asset they play.
#include "engine/core/Component.h"

namespace Tovane::BaseServices::Audio {

// What a player does at one moment of its object's life.
enum class AudioPlaybackBehaviour { None = 0, Play = 1, Stop = 2 };

template <class T>
class BaseAudioFeedback : public Engine::Component {
public:
    T* audio = nullptr;
    bool advancedMode = false;

protected:
    BaseAudioFeedback() = default;
};

} // namespace Tovane::BaseServices::Audio
