#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979f;

float Wrap180(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    else if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// Swings or jolts over the tween: at least one, `perSecond` of them otherwise.
int CountFor(int perSecond, float duration) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(perSecond) * std::max(0.0f, duration))));
}

// A decaying swing: 0 at both ends, first out toward +1, swings past 0 scaled by `elasticity`.
float PunchWave(float u, int swings, float elasticity) {
    if (u <= 0.0f || u >= 1.0f) return 0.0f;
    float w = (1.0f - u) * std::sin(Pi * static_cast<float>(swings) * u);
    return w < 0.0f ? w * elasticity : w;
}

// Offsets of a shake: from zero through `jolts` random points back to zero. Each jolt heads
// roughly back the way the last one came, turned by up to `randomness` degrees.
std::shared_ptr<const std::vector<Vector3>> ShakePoints(int jolts, Vector3 strength, float randomness, bool fadeOut) {
    RandomStream& rng = Random::Cosmetic();
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    auto points = std::make_shared<std::vector<Vector3>>();
    points->push_back(Vector3::Zero());
    Vector3 direction = rng.OnUnitSphere();
    for (int k = 1; k <= jolts; ++k) {
        if (k > 1) {
            Vector3 back = -direction;
            Vector3 axis = Vector3::Cross(back, rng.OnUnitSphere()).Normalized();
            float angle = rng.Range(0.0f, randomness);
            direction = axis.SqrMagnitude() > 0.0f ? Quaternion::AngleAxis(angle, axis) * back : back;
        }
        float size = fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(jolts) : 1.0f;
        points->push_back(Vector3::Scale(direction, strength) * size);
    }
    points->push_back(Vector3::Zero());
    return points;
}

Vector3 SampleShake(const std::vector<Vector3>& points, float u) {
    const int segments = static_cast<int>(points.size()) - 1;
    float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(segments);
    int i = std::min(static_cast<int>(std::floor(x)), segments - 1);
    return Vector3::LerpUnclamped(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i) + 1],
                                  x - static_cast<float>(i));
}

// A tween of a 0..1 progress whose setter draws a shape around the value captured at start.
template <class Draw>
Tween Progress(Transform& transform, float duration, std::function<void()> capture, Draw draw) {
    return detail::MakeValueTween<float>(
        &transform,
        [capture = std::move(capture)] {
            capture();
            return 0.0f;
        },
        std::move(draw), 1.0f, duration);
}

Tween Rotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode, bool local) {
    Transform* t = &transform;
    switch (mode) {
    case RotateMode::WorldAxisAdd: {
        auto start = std::make_shared<Quaternion>();
        return detail::MakeValueTween<Vector3>(
            t,
            [t, start] {
                *start = t->rotation();
                return Vector3::Zero();
            },
            [t, start](Vector3 v) { t->SetRotation(Quaternion::Euler(v) * *start); }, endValue, duration);
    }
    case RotateMode::LocalAxisAdd: {
        auto start = std::make_shared<Quaternion>();
        return detail::MakeValueTween<Vector3>(
            t,
            [t, start] {
                *start = t->localRotation();
                return Vector3::Zero();
            },
            [t, start](Vector3 v) { t->SetLocalRotation(*start * Quaternion::Euler(v)); }, endValue, duration);
    }
    case RotateMode::Fast:
    case RotateMode::FastBeyond360: break;
    }
    detail::ValueTween<Vector3>::Adjust shortest;
    if (mode == RotateMode::Fast)
        shortest = [](Vector3&, Vector3& change) {
            change = {Wrap180(change.x), Wrap180(change.y), Wrap180(change.z)};
        };
    if (local)
        return detail::MakeValueTween<Vector3>(
            t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, endValue,
            duration, std::move(shortest));
    return detail::MakeValueTween<Vector3>(
        t, [t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, endValue, duration,
        std::move(shortest));
}

enum class Channel { LocalPosition, LocalScale, LocalRotation };

Tween Punch(Transform& transform, Channel channel, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    const int swings = CountFor(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    auto start = std::make_shared<Vector3>();
    auto startRotation = std::make_shared<Quaternion>();
    return Progress(
        transform, duration,
        [t, channel, start, startRotation] {
            if (channel == Channel::LocalPosition) *start = t->localPosition();
            else if (channel == Channel::LocalScale) *start = t->localScale();
            else *startRotation = t->localRotation();
        },
        [t, channel, start, startRotation, punch, swings, elasticity](float u) {
            Vector3 offset = punch * PunchWave(u, swings, elasticity);
            if (channel == Channel::LocalPosition) t->SetLocalPosition(*start + offset);
            else if (channel == Channel::LocalScale) t->SetLocalScale(*start + offset);
            else t->SetLocalRotation(*startRotation * Quaternion::Euler(offset));
        });
}

Tween Shake(Transform& transform, Channel channel, float duration, Vector3 strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    Transform* t = &transform;
    auto points = ShakePoints(CountFor(vibrato, duration), strength, randomness, fadeOut);
    auto start = std::make_shared<Vector3>();
    auto startRotation = std::make_shared<Quaternion>();
    return Progress(
        transform, duration,
        [t, channel, start, startRotation] {
            if (channel == Channel::LocalPosition) *start = t->localPosition();
            else if (channel == Channel::LocalScale) *start = t->localScale();
            else *startRotation = t->localRotation();
        },
        [t, channel, start, startRotation, points, snapping](float u) {
            Vector3 offset = SampleShake(*points, u);
            if (channel == Channel::LocalRotation) {
                t->SetLocalRotation(*startRotation * Quaternion::Euler(snapping ? Snap(offset) : offset));
                return;
            }
            Vector3 value = *start + offset;
            if (snapping) value = Snap(value);
            if (channel == Channel::LocalPosition) t->SetLocalPosition(value);
            else t->SetLocalScale(value);
        });
}

Vector3 Uniform(float v) { return {v, v, v}; }

// One axis of the world position; the other axes follow whatever else moves them meanwhile.
template <float Vector3::*Axis>
Tween MoveAxis(Transform& transform, float endValue, float duration) {
    Transform* t = &transform;
    return detail::MakeValueTween<float>(
        t, [t] { return t->position().*Axis; },
        [t](float v) {
            Vector3 p = t->position();
            p.*Axis = v;
            t->SetPosition(p);
        },
        endValue, duration);
}

} // namespace

Tween DOMove(Transform& transform, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return detail::MakeValueTween<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue, duration);
}

Tween DOMoveX(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::x>(transform, endValue, duration);
}
Tween DOMoveY(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::y>(transform, endValue, duration);
}
Tween DOMoveZ(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::z>(transform, endValue, duration);
}

Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return detail::MakeValueTween<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue, duration);
}

Tween DOLocalMoveY(Transform& transform, float endValue, float duration) {
    Transform* t = &transform;
    return detail::MakeValueTween<float>(
        t, [t] { return t->localPosition().y; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        endValue, duration);
}

Tween DOScale(Transform& transform, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return detail::MakeValueTween<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration);
}

Tween DOScale(Transform& transform, float endValue, float duration) {
    return DOScale(transform, Uniform(endValue), duration);
}

Tween DORotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
    return Rotate(transform, endValue, duration, mode, false);
}

Tween DOLocalRotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
    return Rotate(transform, endValue, duration, mode, true);
}

Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, Channel::LocalPosition, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, Channel::LocalScale, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, Channel::LocalRotation, punch, duration, vibrato, elasticity);
}

Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return Shake(transform, Channel::LocalPosition, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return DOShakePosition(transform, duration, Uniform(strength), vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                   bool snapping, bool fadeOut) {
    return Shake(transform, Channel::LocalScale, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                   bool snapping, bool fadeOut) {
    return DOShakeScale(transform, duration, Uniform(strength), vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return Shake(transform, Channel::LocalRotation, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return DOShakeRotation(transform, duration, Uniform(strength), vibrato, randomness, snapping, fadeOut);
}

Tween DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    Transform* t = &transform;
    const int jumps = std::max(1, numJumps);
    auto start = std::make_shared<Vector3>();
    return Progress(
        transform, duration, [t, start] { *start = t->position(); },
        [t, start, endValue, jumpPower, jumps](float u) {
            Vector3 p = Vector3::LerpUnclamped(*start, endValue, u);
            // Each hop is a parabola of height jumpPower over its share of the progress.
            float hop = u * static_cast<float>(jumps);
            float s = u >= 1.0f ? 0.0f : hop - std::floor(hop);
            p.y += jumpPower * 4.0f * s * (1.0f - s);
            t->SetPosition(p);
        });
}

} // namespace Engine
