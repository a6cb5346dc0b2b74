#pragma once
// Small helpers of the audio code: identifier-safe names, layer masks, blank texts, clamps and
// colour arithmetic.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tovane::BaseServices::Audio {

class Utils {
public:
    // Keeps letters, digits and underscores (and periods when allowed), then drops leading digits
    // and periods and trailing periods. "level-up" becomes "levelup".
    static std::string ConvertToAlphanumeric(const std::string& input, bool allowPeriods);
    // Whether `layer`'s bit is set in `mask`.
    static bool Contains(int mask, int layer);
    static bool IsNullEmptyOrWhiteSpace(const std::string& text);

    template <class T>
    static bool TryForComponent(const Engine::Component& component, T*& out) {
        out = component.gameObject().GetComponent<T>();
        return out != nullptr;
    }

    template <class T>
    static T Clamp(T value, T min, T max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }

    static float InverseLerpUnclamped(float min, float max, float value) { return (value - min) / (max - min); }
    static Engine::Color Add(Engine::Color a, Engine::Color b);
    static Engine::Color Subtract(Engine::Color a, Engine::Color b);
};

} // namespace Tovane::BaseServices::Audio
