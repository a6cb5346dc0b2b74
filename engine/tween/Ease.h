#pragma once
// The easing functions tweens map their normalised time through, selectable by name from data.
// Every function takes t in [0, 1] and returns 0 at t = 0; all but the Flash family with an even
// flash count return 1 at t = 1.
#include <optional>
#include <string_view>

namespace Engine {

// The order is fixed: data may store an ease as its integer value.
enum class Ease {
    Unset, // the default ease (OutQuad)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

constexpr Ease DefaultEase = Ease::OutQuad;
constexpr float DefaultBackOvershoot = 1.70158f;
constexpr float DefaultElasticAmplitude = 1.0f;
// Elastic period when none is given: 0.3 for In/Out, 1.5 times that for InOut.
constexpr float DefaultElasticPeriod = 0.3f;
constexpr int DefaultFlashCount = 2;

// "InOutSine" -> Ease::InOutSine; exact, case-sensitive names. Empty for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
// The name EaseFromName accepts for `ease`.
const char* EaseName(Ease ease);

// Eased value of `t` (clamped to [0, 1]) with the standard parameters.
float EvaluateEase(Ease ease, float t);
// `overshootOrAmplitude`: the Back overshoot, the Elastic amplitude or the number of flashes;
// `period`: the Elastic period (0 = standard). A NaN parameter means the standard value.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period);

} // namespace Engine
