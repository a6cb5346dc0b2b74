#pragma once
// Handles to tweens. A handle is shared and stays safe after its tween ended: every call on a
// killed tween does nothing and the readers report it inactive. Setters return the handle, so
// options chain: DOMove(t, to, 1).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done).
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

namespace detail {
class TweenCore;
}

// What every tween and sequence handle can do. An empty handle reads inactive.
class TweenHandle {
public:
    // Not killed (a completed tween with SetAutoKill(false) stays active).
    bool IsActive() const;
    // Active, not paused and not complete (also while in its delay).
    bool IsPlaying() const;
    bool IsComplete() const;

    // Ends the tween; with `complete`, jumps to the end first (OnComplete, then OnKill).
    // Without, only OnKill fires. Safe inside the tween's own callbacks.
    void Kill(bool complete = false) const;
    // Jumps to the end value: OnComplete, then OnKill when auto-killed, each once. An endless
    // tween completes at the end of its current loop.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start value and playing; OnStart does not fire again.
    void Restart(bool includeDelay = true) const;
    // Jumps to `to` seconds (loops included, delay skipped) without callbacks; reaching the
    // end completes the tween as Complete() does. Stays paused unless `andPlay`.
    void Goto(float to, bool andPlay = false) const;

    // Seconds played, delay excluded; with `includeLoops` false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop's length, or all loops' (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    // What SetTarget recorded (a shortcut records the object it moves); null when none.
    Handle<Object> Target() const;

    // Completes when the tween completes or is killed (or right away if it already ended);
    // the awaiting task resumes at the next task stage.
    Task<void> AwaitCompletion() const;

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> tweenCore) : core(std::move(tweenCore)) {}

    // A core that still takes options (not killed, its Application alive); null otherwise.
    detail::TweenCore* Configurable() const;
    void ApplyEase(Ease ease, float param, float period) const;
    void ApplyEaseName(std::string_view name) const;
    void ApplyCurve(const AnimationCurve& curve) const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int loops, LoopType loopType) const;
    void ApplyId(TweenId id) const;
    void ApplyTarget(Handle<Object> target) const;
    void ApplyUpdate(bool unscaled) const;
    void ApplyAutoKill(bool autoKill) const;
    enum class CallbackKind { Start, Update, StepComplete, Complete, Kill };
    void ApplyCallback(CallbackKind kind, std::function<void()> fn) const;

    std::shared_ptr<detail::TweenCore> core;

    friend class Sequence;
};

// The fluent options shared by tweens and sequences; each returns the handle it was called on.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    Self& SetEase(Ease ease) {
        ApplyEase(ease, NAN, NAN);
        return Me();
    }
    Self& SetEase(Ease ease, float overshoot) {
        ApplyEase(ease, overshoot, NAN);
        return Me();
    }
    Self& SetEase(Ease ease, float amplitude, float period) {
        ApplyEase(ease, amplitude, period);
        return Me();
    }
    // An ease by name, as data gives it; an unknown name is logged and the default ease used.
    Self& SetEase(std::string_view easeName) {
        ApplyEaseName(easeName);
        return Me();
    }
    Self& SetEase(const AnimationCurve& curve) {
        ApplyCurve(curve);
        return Me();
    }
    // Seconds before the first loop; set before the tween starts.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    // `loops` -1: endless. 0 counts as 1.
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart) {
        ApplyLoops(loops, loopType);
        return Me();
    }
    // A text or an object to find the tween by with DOTween::Kill, Complete and IsTweening.
    Self& SetId(TweenId id) {
        ApplyId(std::move(id));
        return Me();
    }
    // An object the tween belongs to: DOTween::Kill(target) finds it, and once the object is
    // destroyed the tween ends quietly.
    Self& SetTarget(Handle<Object> target) {
        ApplyTarget(std::move(target));
        return Me();
    }
    // True: runs on the unscaled clock (ignores Time::timeScale).
    Self& SetUpdate(bool isIndependentUpdate) {
        ApplyUpdate(isIndependentUpdate);
        return Me();
    }
    // False: stays (complete, restartable) after it completes until killed.
    Self& SetAutoKill(bool autoKillOnCompletion = true) {
        ApplyAutoKill(autoKillOnCompletion);
        return Me();
    }

    // Callbacks, in the order they fire: OnStart (first step after the delay), OnUpdate (each
    // step), OnStepComplete (each loop's end), OnComplete, OnKill (also after a normal end).
    Self& OnStart(std::function<void()> fn) {
        ApplyCallback(CallbackKind::Start, std::move(fn));
        return Me();
    }
    Self& OnUpdate(std::function<void()> fn) {
        ApplyCallback(CallbackKind::Update, std::move(fn));
        return Me();
    }
    Self& OnStepComplete(std::function<void()> fn) {
        ApplyCallback(CallbackKind::StepComplete, std::move(fn));
        return Me();
    }
    Self& OnComplete(std::function<void()> fn) {
        ApplyCallback(CallbackKind::Complete, std::move(fn));
        return Me();
    }
    Self& OnKill(std::function<void()> fn) {
        ApplyCallback(CallbackKind::Kill, std::move(fn));
        return Me();
    }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::shared_ptr<detail::TweenCore> tweenCore) : TweenHandle(std::move(tweenCore)) {}
    explicit TweenOptions(const TweenHandle& other) : TweenHandle(other) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    // Any handle, a Sequence included.
    Tween(const TweenHandle& other) : TweenOptions<Tween>(other) {}
    // Engine-internal: wraps a new core (the factories use it).
    explicit Tween(std::shared_ptr<detail::TweenCore> tweenCore) : TweenOptions<Tween>(std::move(tweenCore)) {}

    // Runs from the end value back to the current one; the end value is applied at once.
    Tween& From();
    // Runs from `value` to the end value; `value` is applied at once. Call SetRelative first to
    // make both values offsets from the current one.
    Tween& From(TweenValue value);
    Tween& From(double value) { return From(TweenValue(static_cast<float>(value))); }
    // The end value is an offset from the value at the start; set before the tween starts.
    Tween& SetRelative(bool isRelative = true);
};

} // namespace Engine
