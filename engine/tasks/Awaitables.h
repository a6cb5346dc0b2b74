#pragma once
// The waits a task can await: delays in game or real time, frames, yields, end of frame and
// conditions. Each resumes at its frame stage; with a cancelled token it throws
// OperationCanceledException instead, so the code after it never runs.
#include <functional>
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {

enum class DelayType {
    GameTime, // scaled: frozen at time scale 0
    RealTime, // the loop's unscaled clock
};

class SchedulerAwaiter {
public:
    SchedulerAwaiter(WaitKind kind, CancellationToken token);
    SchedulerAwaiter(SchedulerAwaiter&&) = default;
    ~SchedulerAwaiter();

    SchedulerAwaiter& Target(double t) { entry->target = t; return *this; }
    SchedulerAwaiter& Frame(long long f) { entry->frame = f; return *this; }
    SchedulerAwaiter& Predicate(std::function<bool()> p) { entry->predicate = std::move(p); return *this; }

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        entry->handle = h;
        if constexpr (std::is_base_of_v<detail::PromiseBase, P>) entry->promise = &h.promise();
        Suspend();
    }
    void await_resume();

private:
    void Suspend();
    std::shared_ptr<WaitEntry> entry;
    bool suspended = false;
};

SchedulerAwaiter Delay(int milliseconds, DelayType type = DelayType::GameTime, CancellationToken token = {});
SchedulerAwaiter Delay(int milliseconds, CancellationToken token);
SchedulerAwaiter DelaySeconds(float seconds, DelayType type = DelayType::GameTime, CancellationToken token = {});
// Resumes at the task stage of the frame `frames` frames later (at least one).
SchedulerAwaiter DelayFrame(int frames, CancellationToken token = {});
// Resumes at the next task stage, which may be later in this same frame.
SchedulerAwaiter Yield(CancellationToken token = {});
// Resumes at the task stage of the next frame.
SchedulerAwaiter NextFrame(CancellationToken token = {});
// Resumes after this frame's render, before deferred destruction.
SchedulerAwaiter WaitForEndOfFrame(CancellationToken token = {});
// Completes at once when `condition` already holds; else checked at every task stage.
SchedulerAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {});
SchedulerAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token = {});

// Awaitable from any thread: continues on the main thread (at once when already on it).
struct SwitchToMainThreadAwaiter {
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const {}
};
SwitchToMainThreadAwaiter SwitchToMainThread();

} // namespace Engine
