#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979f;

constexpr std::array<const char*, 37> Names = {
    "Unset",     "Linear",     "InSine",      "OutSine",    "InOutSine",    "InQuad",     "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic", "InQuart",      "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",  "InExpo",     "OutExpo",      "InOutExpo",  "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",   "OutElastic", "InOutElastic", "InBack",     "OutBack",
    "InOutBack", "InBounce",   "OutBounce",   "InOutBounce", "Flash",       "InFlash",    "OutFlash",
    "InOutFlash", nullptr};

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift of the elastic sine; a quarter period for amplitudes up to 1.
float ElasticShift(float& amplitude, float period) {
    if (amplitude <= 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / (2.0f * Pi) * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(amplitude, period);
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * Pi) / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Pi) / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(amplitude, period);
    t = t * 2.0f - 1.0f;
    float wave = amplitude * std::sin((t - s) * (2.0f * Pi) / period);
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

// A triangle wave of `count` strokes between 0 and 1: odd strokes rise, even strokes fall.
float FlashWave(float u, float count) {
    int n = std::max(1, static_cast<int>(std::lround(count)));
    if (u >= 1.0f) return (n % 2 == 1) ? 1.0f : 0.0f;
    float scaled = u * static_cast<float>(n);
    int stroke = static_cast<int>(std::floor(scaled));
    float f = scaled - static_cast<float>(stroke);
    return (stroke % 2 == 0) ? f : 1.0f - f;
}

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPow(float t, int n) {
    if (t < 0.5f) return Pow(2.0f, n - 1) * Pow(t, n);
    return 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

} // namespace

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; Names[i] != nullptr; ++i)
        if (name == Names[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* EaseName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i + 1 < Names.size() ? Names[i] : "Unset";
}

float EvaluateEase(Ease ease, float t) { return EvaluateEase(ease, t, NAN, NAN); }

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    bool standardParam = std::isnan(overshootOrAmplitude);
    bool standardPeriod = std::isnan(period) || period <= 0.0f;
    float overshoot = standardParam ? DefaultBackOvershoot : overshootOrAmplitude;
    float amplitude = standardParam ? DefaultElasticAmplitude : overshootOrAmplitude;
    float flashes = standardParam ? static_cast<float>(DefaultFlashCount) : overshootOrAmplitude;
    float elasticPeriod = standardPeriod ? DefaultElasticPeriod : period;
    switch (ease) {
    case Ease::Unset: return EvaluateEase(DefaultEase, t, overshootOrAmplitude, period);
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine: return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        if (t < 0.5f) return std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f;
        return 1.0f - std::pow(2.0f, -20.0f * t + 10.0f) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f;
        return (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    case Ease::InElastic: return InElastic(t, amplitude, elasticPeriod);
    case Ease::OutElastic: return OutElastic(t, amplitude, elasticPeriod);
    case Ease::InOutElastic: return InOutElastic(t, amplitude, standardPeriod ? DefaultElasticPeriod * 1.5f : period);
    case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
        float s = overshoot * 1.525f;
        if (t < 0.5f) {
            float u = 2.0f * t;
            return u * u * ((s + 1.0f) * u - s) / 2.0f;
        }
        float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
        return (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    // The Flash family runs the same wave over a plain, an accelerating, a slowing or an S-shaped clock.
    case Ease::Flash: return FlashWave(t, flashes);
    case Ease::InFlash: return FlashWave(InPow(t, 2), flashes);
    case Ease::OutFlash: return FlashWave(OutPow(t, 2), flashes);
    case Ease::InOutFlash: return FlashWave(InOutPow(t, 2), flashes);
    }
    return t;
}

} // namespace Engine
