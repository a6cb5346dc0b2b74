#pragma once
// A video as the player knows it: its length and, when it has one, its audio track.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

struct VideoClip {
    std::string name;
    double length = 0.0; // seconds; 0 when unknown (plays until stopped)
    std::shared_ptr<AudioClip> audioTrack;
};

} // namespace Engine
