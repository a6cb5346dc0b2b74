#pragma once
// A character animation as the game sees it: a named length in seconds, whether it loops, and the
// events it sends at points of its normalised time (characters are drawn as shapes, so no curves).
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Sent when a playing state crosses `normalizedTime` (0 = start, 1 = end of the clip).
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string functionName;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool looping = false, std::vector<AnimationEvent> clipEvents = {})
        : name(std::move(clipName)), length(clipLength), loop(looping), events(std::move(clipEvents)) {}

    std::string name;
    // Seconds at speed 1; a clip of no length ends as soon as it starts.
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

} // namespace Engine
