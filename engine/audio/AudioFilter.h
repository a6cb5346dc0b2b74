#pragma once
// Base of the effect filters: a component beside an AudioSource that shapes the sound of that
// source while it is enabled. The source reads every enabled filter on its object each frame.
#include "engine/audio/AudioFilterSettings.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioFilter : public Component {
public:
    // Writes this filter's switch and parameters into `settings`.
    virtual void Describe(AudioFilterSettings& settings) const = 0;

protected:
    AudioFilter() = default;
};

} // namespace Engine
