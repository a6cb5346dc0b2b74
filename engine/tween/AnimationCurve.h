#pragma once
// A custom easing curve: keyframes with in and out tangents, evaluated as cubic Hermite segments
// and clamped outside the first and last key. An infinite tangent holds the left key's value.
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keyframes);
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    // 0 for an empty curve; the nearest key's value outside the keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keyList; }
    int length() const { return static_cast<int>(keyList.size()); }

private:
    std::vector<Keyframe> keyList;
};

} // namespace Engine
