#pragma once
// The mixer's view of one source: what it plays and where it is in the clip. The main thread
// writes it and the device's thread advances it, both under the mixer's lock.
#include <atomic>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFilterChain.h"

namespace Engine {

struct AudioVoice {
    std::shared_ptr<AudioClip> clip;
    double position = 0.0; // in clip frames
    double delay = 0.0;    // seconds left before a delayed start
    // Still written under the lock; atomic so the per-frame "is it playing?" check needs no lock.
    std::atomic<bool> playing = false;
    bool loop = false;
    float pitch = 1.0f;
    float gain = 1.0f;        // source volume times its output group's
    float spatialGain = 1.0f; // distance attenuation towards the listener
    float pan = 0.0f;         // -1 left .. 1 right
    bool bypassEffects = false;
    AudioFilterChain filters;
};

} // namespace Engine
