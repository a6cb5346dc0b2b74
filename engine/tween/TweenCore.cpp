#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine::detail {

bool TweenCore::GuardsAlive() const {
    if (bound && bound->object == nullptr) return false;
    const auto& targetLife = target.RawLife();
    return !targetLife || targetLife->object != nullptr;
}

float TweenCore::EaseAt(float t) const {
    if (curve) {
        float last = curve->keys().back().time;
        return curve->Evaluate(last > 0.0f ? t * last : t);
    }
    return EvaluateEase(ease, t, easeParam, easePeriod);
}

TweenCore& TweenCore::Root() {
    TweenCore* c = this;
    while (c->parent != nullptr) c = c->parent;
    return *c;
}

TweenCore::Callback TweenCore::MakeCallback(std::function<void()> fn) {
    if (!fn) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

namespace {
// A component is known by its game object's name, as the engine's other logs do.
std::string NameOf(const Object* object) {
    if (object == nullptr) return {};
    if (const auto* component = dynamic_cast<const Component*>(object)) return component->gameObject().name;
    return object->name;
}
} // namespace

void TweenCore::LogException(const char* what, const char* message) const {
    std::string name = NameOf(target.Get());
    if (name.empty() && bound) name = NameOf(bound->object);
    std::string line = std::string("Exception in Tween.") + what;
    if (!name.empty()) line += " on '" + name + "'";
    Log::Error(line + ": " + message);
}

bool TweenCore::Fire(const Callback& fn, const char* what) {
    if (!fn) return active;
    if (!GuardsAlive()) {
        Root().targetLost = true;
        return false;
    }
    Callback keep = fn; // the callback may replace itself
    try {
        (*keep)();
    } catch (const std::exception& e) {
        LogException(what, e.what());
    } catch (...) {
        LogException(what, "unknown exception");
    }
    return active && !Root().targetLost;
}

bool TweenCore::WarnIfNested(const char* operation) const {
    if (!nested) return false;
    Log::Warning(std::string("Tween.") + operation + ": a tween inside a Sequence is controlled by its Sequence");
    return true;
}

bool TweenCore::GotoPosition(double to, GotoMode mode) {
    const unsigned e = ++epoch;
    if (!startupDone) {
        startupDone = true;
        if (!GuardsAlive()) {
            Root().targetLost = true;
            return false;
        }
        if (!Startup() || epoch != e || !active) return false;
    }
    if (mode == GotoMode::Update && !startFired) {
        startFired = true;
        if (!Fire(onStart, "OnStart") || epoch != e) return false;
    }
    const int prevLoop = currentLoop;
    const int prevCompleted = completedLoops;
    const bool wasComplete = isComplete;
    if (duration <= 0) {
        // A zero-length tween finishes at once; an endless one counts a loop per step.
        if (loops >= 0) {
            isComplete = true;
            completedLoops = loops;
        } else {
            ++completedLoops;
        }
        currentLoop = std::max(0, completedLoops - 1);
        currentLocal = 0;
        position = 0;
    } else {
        const double full = FullDuration();
        position = std::clamp(to, 0.0, full);
        if (position >= full) {
            isComplete = true;
            completedLoops = loops;
            currentLoop = loops - 1;
            currentLocal = duration;
        } else {
            isComplete = false;
            double loop = std::floor(position / duration);
            currentLoop = static_cast<int>(loop);
            currentLocal = std::clamp(position - loop * duration, 0.0, duration);
            completedLoops = currentLoop;
        }
    }
    if (!Render(prevLoop, currentLoop, currentLocal, mode) || epoch != e || !active) return false;
    rendered = true;
    const bool justCompleted = isComplete && !wasComplete;
    if (justCompleted) SignalCompletion();
    if (mode == GotoMode::Update) {
        if (!Fire(onUpdate, "OnUpdate") || epoch != e) return false;
        for (int i = prevCompleted; i < completedLoops; ++i)
            if (!Fire(onStepComplete, "OnStepComplete") || epoch != e) return false;
        if (justCompleted && (!Fire(onComplete, "OnComplete") || epoch != e)) return false;
    }
    return true;
}

void TweenCore::AfterStop() {
    TweenCore& root = Root();
    if (root.active && root.targetLost) root.EndQuietly();
}

void TweenCore::Advance(double dt) {
    if (!GuardsAlive()) {
        EndQuietly();
        return;
    }
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay; // what is left of this step plays
        delayDone = true;
    }
    if (!GotoPosition(position + dt, GotoMode::Update)) {
        AfterStop();
        return;
    }
    if (isComplete && autoKill) KillNow();
}

bool TweenCore::CompleteNow() {
    if (loops < 0) loops = completedLoops + 1; // an endless tween completes at the end of this loop
    delayDone = true;
    if (!GotoPosition(FullDuration(), GotoMode::Silent)) {
        AfterStop();
        return false;
    }
    const unsigned e = epoch;
    if (!Fire(onComplete, "OnComplete")) {
        AfterStop();
        return false;
    }
    return epoch == e;
}

void TweenCore::Complete() {
    if (!Usable() || isComplete || WarnIfNested("Complete")) return;
    if (CompleteNow() && active && autoKill) KillNow();
}

void TweenCore::Kill(bool complete) {
    if (!Usable() || WarnIfNested("Kill")) return;
    if (complete && !isComplete && !CompleteNow()) return;
    KillNow();
}

void TweenCore::KillNow() {
    if (!active) return;
    active = false;
    ++epoch;
    EndNested(false);
    SignalCompletion();
    if (onKill && GuardsAlive()) {
        Callback keep = onKill;
        try {
            (*keep)();
        } catch (const std::exception& e) {
            LogException("OnKill", e.what());
        } catch (...) {
            LogException("OnKill", "unknown exception");
        }
    }
}

void TweenCore::EndQuietly() {
    if (!active) return;
    active = false;
    ++epoch;
    EndNested(true);
    SignalCompletion();
}

void TweenCore::Restart(bool includeDelay) {
    if (!Usable() || WarnIfNested("Restart")) return;
    loops = loopsSetting;
    delayElapsed = 0;
    delayDone = !includeDelay;
    if (completion && completion->IsCompleted()) completion.reset();
    playing = true;
    if (startupDone) {
        if (!GotoPosition(0, GotoMode::Silent)) AfterStop();
    } else {
        position = 0;
    }
}

void TweenCore::Goto(double to, bool andPlay) {
    if (!Usable() || WarnIfNested("Goto")) return;
    delayDone = true;
    const bool wasComplete = isComplete;
    if (!GotoPosition(to, GotoMode::Silent)) {
        AfterStop();
        return;
    }
    playing = andPlay;
    if (isComplete && !wasComplete) {
        const unsigned e = epoch;
        if (!Fire(onComplete, "OnComplete")) {
            AfterStop();
            return;
        }
        if (epoch == e && active && autoKill) KillNow();
    }
}

void TweenCore::Pause() {
    if (Usable() && !WarnIfNested("Pause")) playing = false;
}

void TweenCore::Play() {
    if (Usable() && !WarnIfNested("Play")) playing = true;
}

Task<void> TweenCore::AwaitCompletion() {
    if (!Usable() || isComplete) return CompletedTask();
    if (!completion) completion.emplace();
    return completion->GetTask();
}

void TweenCore::SignalCompletion() {
    if (completion) completion->TrySetResult();
}

void TweenCore::SetEase(Ease value, float param, float period) {
    ease = value == Ease::Unset ? defaultEase : value;
    easeParam = param;
    easePeriod = period;
    curve.reset();
}

void TweenCore::SetCurve(const AnimationCurve& value) {
    if (value.length() == 0) {
        Log::Warning("Tween.SetEase: the AnimationCurve has no keys; using the default ease");
        SetEase(Ease::Unset, NAN, NAN);
        return;
    }
    curve = std::make_shared<const AnimationCurve>(value);
}

void TweenCore::SetLoops(int count, LoopType type) {
    if (nested) {
        Log::Warning("Tween.SetLoops: the timing of a tween inside a Sequence is fixed");
        return;
    }
    loops = loopsSetting = count == 0 ? 1 : std::max(count, -1);
    loopType = type;
}

void TweenCore::SetDelay(double seconds) {
    if (nested) {
        Log::Warning("Tween.SetDelay: the timing of a tween inside a Sequence is fixed");
        return;
    }
    if (startFired) return; // the delay is behind it already
    delay = std::max(0.0, seconds);
}

void TweenCore::ApplyFrom(const TweenValue* value) {
    (void)value;
    Log::Warning("Tween.From: this tween has no from-value");
}

void TweenCore::Dispose() {
    disposed = true;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    completion.reset();
}

} // namespace Engine::detail
