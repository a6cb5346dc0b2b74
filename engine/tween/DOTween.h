#pragma once
// Entry points of the tween module: generic value tweens, sequences, and control of running
// tweens by id or target. Shortcuts for engine objects are in TransformTweens.h; other modules
// write theirs on top of To(owner, ...) in their own folders.
#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

namespace Engine {

template <class T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                         std::same_as<T, Vector3> || std::same_as<T, Color>;

namespace DOTween {

// Tweens a value from what `getter` returns when the tween starts to `endValue`, calling
// `setter` each step. The value type follows `endValue` (To<float>(...) names it).
template <TweenableValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration);

// As above, for a value that belongs to `owner` (the way to write a shortcut): `owner` is the
// tween's target, and once it is destroyed the tween ends quietly; getter and setter are only
// called while it lives. Example: DOFade(CanvasGroup& g, float to, float d) returns
// DOTween::To(g, [&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, to, d).
template <TweenableValue T>
Tween To(const Object& owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);

// A new, empty sequence; it starts playing at the next tween stage.
Engine::Sequence Sequence();

// Kills the root tweens whose id or target is `targetOrId`; returns how many.
int Kill(const TweenId& targetOrId, bool complete = false);
int KillAll(bool complete = false);
// Completes the root tweens whose id or target is `targetOrId`; returns how many.
int Complete(const TweenId& targetOrId);
// A live root tween has this id or target (and, when asked, is playing).
bool IsTweening(const TweenId& targetOrId, bool alsoCheckIfIsPlaying = false);
// Root tweens that are active, not paused and not complete.
int TotalPlayingTweens();

} // namespace DOTween
} // namespace Engine
