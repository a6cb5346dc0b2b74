#include "engine/tasks/Awaitables.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"

namespace Engine {

namespace {
std::shared_ptr<WaitEntry> MakeEntry() {
    Scheduler* s = Scheduler::Current();
    return s != nullptr && s->IsMainThread() ? s->NewEntry() : std::make_shared<WaitEntry>();
}
} // namespace

SchedulerAwaiter::SchedulerAwaiter(WaitKind kind, CancellationToken token) : entry(MakeEntry()) {
    entry->kind = kind;
    entry->token = std::move(token);
}

SchedulerAwaiter::~SchedulerAwaiter() {
    // A frame destroyed while waiting must never be resumed.
    if (entry && suspended) entry->dead = true;
}

bool SchedulerAwaiter::await_ready() {
    if (entry->token.IsCancellationRequested()) {
        entry->cancelled = true;
        return true;
    }
    if (entry->kind == WaitKind::Until) return entry->predicate && entry->predicate();
    return false;
}

void SchedulerAwaiter::Suspend() {
    Scheduler* s = Scheduler::Current();
    if (s == nullptr) throw std::logic_error("A task waited with no running application.");
    suspended = true;
    s->Add(entry);
}

void SchedulerAwaiter::await_resume() {
    suspended = false;
    if (entry->cancelled || entry->token.IsCancellationRequested()) throw OperationCanceledException();
}

SchedulerAwaiter Delay(int milliseconds, DelayType type, CancellationToken token) {
    bool real = type == DelayType::RealTime;
    SchedulerAwaiter a(real ? WaitKind::RealTime : WaitKind::GameTime, std::move(token));
    double now = real ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    a.Target(now + milliseconds / 1000.0);
    return a;
}

SchedulerAwaiter Delay(int milliseconds, CancellationToken token) {
    return Delay(milliseconds, DelayType::GameTime, std::move(token));
}

SchedulerAwaiter DelaySeconds(float seconds, DelayType type, CancellationToken token) {
    bool real = type == DelayType::RealTime;
    SchedulerAwaiter a(real ? WaitKind::RealTime : WaitKind::GameTime, std::move(token));
    double now = real ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    a.Target(now + static_cast<double>(seconds));
    return a;
}

SchedulerAwaiter DelayFrame(int frames, CancellationToken token) {
    SchedulerAwaiter a(WaitKind::Frames, std::move(token));
    a.Frame(Time::frameCount() + (frames < 1 ? 1 : frames));
    return a;
}

SchedulerAwaiter Yield(CancellationToken token) { return SchedulerAwaiter(WaitKind::Yield, std::move(token)); }

SchedulerAwaiter NextFrame(CancellationToken token) {
    SchedulerAwaiter a(WaitKind::NextFrame, std::move(token));
    a.Frame(Time::frameCount() + 1);
    return a;
}

SchedulerAwaiter WaitForEndOfFrame(CancellationToken token) {
    return SchedulerAwaiter(WaitKind::EndOfFrame, std::move(token));
}

SchedulerAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token) {
    SchedulerAwaiter a(WaitKind::Until, std::move(token));
    a.Predicate(std::move(condition));
    return a;
}

SchedulerAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token));
}

bool SwitchToMainThreadAwaiter::await_ready() const {
    Scheduler* s = Scheduler::Current();
    return s == nullptr || s->IsMainThread();
}

void SwitchToMainThreadAwaiter::await_suspend(std::coroutine_handle<> h) const {
    Scheduler::Current()->Post([h] { h.resume(); });
}

SwitchToMainThreadAwaiter SwitchToMainThread() { return {}; }

Task<void> RunOnWorkerThread(std::function<void()> work) {
    TaskCompletionSource<void> source;
    auto error = std::make_shared<std::exception_ptr>();
    Scheduler::Current()->RunOnWorker(
        [work = std::move(work), error] {
            try {
                work();
            } catch (...) {
                *error = std::current_exception();
            }
        },
        [source, error]() mutable {
            if (*error) source.TrySetException(*error);
            else source.TrySetResult();
        });
    co_await source.GetTask();
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Engine
