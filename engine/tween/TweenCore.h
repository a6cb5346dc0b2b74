#pragma once
// The state behind Tween and Sequence handles: one timeline (delay, loops, position), its options
// and callbacks. The manager advances root tweens; a sequence drives the tweens it holds.
// Engine-internal: game code uses the handles.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/core/LifetimeToken.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace Engine::detail {

// Ties tweens to the manager (and so the Application) they were made in: it ends with it.
struct TweenContext {
    LifetimeToken::Watcher manager;
    bool abandoned = false;
    bool Alive() const { return !abandoned && manager.IsAlive(); }
};

enum class GotoMode {
    Update, // a played step: callbacks fire
    Silent  // a jump (Goto, Complete, Restart, rewinds): no callbacks
};

class TweenCore {
public:
    using Callback = std::shared_ptr<const std::function<void()>>;

    explicit TweenCore(std::shared_ptr<TweenContext> tweenContext) : context(std::move(tweenContext)) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Not killed, and its Application still runs.
    bool Usable() const { return active && context->Alive(); }
    // The target and the object written to (when set) are still alive.
    bool GuardsAlive() const;
    bool IsPlaying() const { return Usable() && playing && !isComplete; }
    double FullDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
    }
    float EaseAt(float t) const;
    TweenCore& Root();

    // Handle operations on a root tween (nested ones are driven by their sequence).
    void Advance(double dt);
    void Complete();
    void Kill(bool complete);
    void Restart(bool includeDelay);
    void Goto(double to, bool andPlay);
    void Pause();
    void Play();
    Task<void> AwaitCompletion();

    // Options.
    void SetEase(Ease value, float param, float period);
    void SetCurve(const AnimationCurve& value);
    void SetLoops(int count, LoopType type);
    void SetDelay(double seconds);
    static Callback MakeCallback(std::function<void()> fn);

    // Moves the timeline to `to` (seconds, loops included) and renders it; false when the
    // caller must stop (killed, target lost, or changed by a callback).
    bool GotoPosition(double to, GotoMode mode);
    // Applies a from-value (or, with null, swaps to running from the end value back to now).
    virtual void ApplyFrom(const TweenValue* value);
    // Ends now: held tweens first, then OnKill (unless the target is gone).
    void KillNow();
    // Ends without any callback (target gone, setter failed, Application gone).
    void EndQuietly();
    // Drops everything the tween captured; called once it is killed and off every list.
    virtual void Dispose();

    // Options, set through the handles.
    double duration = 0;
    double delay = 0;
    int loops = 1;        // -1: endless
    int loopsSetting = 1; // as asked; completing an endless tween makes `loops` finite
    LoopType loopType = LoopType::Restart;
    Ease defaultEase = DefaultEase;
    Ease ease = DefaultEase;
    float easeParam = NAN;
    float easePeriod = NAN;
    std::shared_ptr<const AnimationCurve> curve;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    TweenId id;
    Handle<Object> target;
    std::shared_ptr<ObjectLife> bound; // the object a shortcut writes to
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    std::shared_ptr<TweenContext> context;
    TweenCore* parent = nullptr; // the sequence holding this tween
    bool nested = false;
    bool active = true;
    bool playing = true;
    bool startupDone = false;
    bool startFired = false;
    bool delayDone = false;
    bool isComplete = false;
    bool rendered = false;
    bool targetLost = false; // on the root: end quietly as soon as the current step unwinds
    bool disposed = false;
    double delayElapsed = 0;
    double position = 0;     // seconds played, loops included
    double currentLocal = 0; // seconds into the current loop
    int currentLoop = 0;
    int completedLoops = 0;
    unsigned epoch = 0; // bumped by every jump, so a step notices a callback that moved the tween

protected:
    // Captures start values when the tween first renders; false when the tween must stop.
    virtual bool Startup() { return true; }
    virtual bool Render(int prevLoop, int newLoop, double newLocal, GotoMode mode) = 0;
    virtual void EndNested(bool quietly) { (void)quietly; }
    // Runs a callback; false when the tween must stop.
    bool Fire(const Callback& fn, const char* what);
    void LogException(const char* what, const char* message) const;
    bool WarnIfNested(const char* operation) const;

private:
    bool CompleteNow();
    void AfterStop();
    void SignalCompletion();

    std::optional<TaskCompletionSource<void>> completion;
};

} // namespace Engine::detail
