#pragma once
// Shortcuts that tween a Transform: move, scale, rotate, punch, shake and jump. Each tween's
// target is the transform; once its object is destroyed the tween ends quietly. Punch and shake
// work on local values and always come back to where they started.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

enum class RotateMode {
    Fast,          // the shortest way to the end angles (each axis turns at most 180 degrees)
    FastBeyond360, // the end angles as given: 720 turns twice
    WorldAxisAdd,  // turns by the given angles about the world axes
    LocalAxisAdd   // turns by the given angles about the object's own axes
};

Tween DOMove(Transform& transform, Vector3 endValue, float duration);
Tween DOMoveX(Transform& transform, float endValue, float duration);
Tween DOMoveY(Transform& transform, float endValue, float duration);
Tween DOMoveZ(Transform& transform, float endValue, float duration);
Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);
Tween DOLocalMoveY(Transform& transform, float endValue, float duration);

// Local scale.
Tween DOScale(Transform& transform, Vector3 endValue, float duration);
Tween DOScale(Transform& transform, float endValue, float duration);

// Euler angles in degrees: world rotation (DORotate) or local rotation (DOLocalRotate).
Tween DORotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

// A blow toward `punch` that swings back and forth and settles where it started. `vibrato`:
// swings per second; `elasticity` 0..1: how far the swings go past the start (1: as far).
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// `punch` in degrees about the local axes.
Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Random jolts of up to `strength` (per axis), drawn from Random::Cosmetic() when the tween is
// made. `vibrato`: jolts per second; `randomness` 0..180: how far each jolt may turn away from
// straight back; `snapping`: whole units only; `fadeOut`: the jolts shrink toward the end.
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool snapping = false, bool fadeOut = true);
// `strength` in degrees about the local axes.
Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);

// Moves to `endValue` (world) in `numJumps` hops of `jumpPower` height along world up.
Tween DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration);

} // namespace Engine
