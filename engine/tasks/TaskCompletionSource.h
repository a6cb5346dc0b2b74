#pragma once
// A task completed from outside: by a callback, a tween's end or a worker's posted result.
// Waiters resume at the next task stage on the main thread.
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace Engine {

namespace detail {
struct CompletionStateBase {
    bool done = false;
    std::exception_ptr exception;
    std::vector<std::weak_ptr<WaitEntry>> waiters;
    void SignalWaiters() {
        for (auto& w : waiters)
            if (auto e = w.lock()) e->signaled = true;
        waiters.clear();
    }
};
template <class T>
struct CompletionState : CompletionStateBase {
    std::optional<T> value;
};
template <>
struct CompletionState<void> : CompletionStateBase {};

template <class T>
struct CompletionAwaiter {
    std::shared_ptr<CompletionState<T>> state;
    std::shared_ptr<WaitEntry> entry;
    bool await_ready() const { return state->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        entry = std::make_shared<WaitEntry>();
        entry->kind = WaitKind::Signal;
        entry->handle = h;
        if constexpr (std::is_base_of_v<PromiseBase, P>) entry->promise = &h.promise();
        state->waiters.push_back(entry);
        Scheduler::Current()->Add(entry);
    }
    void await_resume() const {
        if (state->exception) std::rethrow_exception(state->exception);
    }
    ~CompletionAwaiter() {
        if (entry) entry->dead = true;
    }
};
} // namespace detail

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state(std::make_shared<detail::CompletionState<T>>()) {}

    // A new task completing with this source; may be called more than once.
    Task<T> GetTask() const { return Wait(state); }
    bool IsCompleted() const { return state->done; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (state->done) return false;
        state->value.emplace(std::move(value));
        return Finish();
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (state->done) return false;
        return Finish();
    }
    bool TrySetException(std::exception_ptr e) {
        if (state->done) return false;
        state->exception = std::move(e);
        return Finish();
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    bool Finish() {
        state->done = true;
        state->SignalWaiters();
        return true;
    }
    static Task<T> Wait(std::shared_ptr<detail::CompletionState<T>> s) {
        // A named awaiter: GCC 12 destroys some aggregate temporaries of a co_await twice.
        detail::CompletionAwaiter<T> awaiter{s, nullptr};
        co_await awaiter;
        if constexpr (!std::is_void_v<T>) co_return std::move(*s->value);
    }
    std::shared_ptr<detail::CompletionState<T>> state;
};

// Runs `work` on a worker thread and completes on the main thread with its result.
// `work` must not touch game objects.
template <class T>
Task<T> RunOnWorkerThread(std::function<T()> work) {
    TaskCompletionSource<T> source;
    auto result = std::make_shared<std::optional<T>>();
    auto error = std::make_shared<std::exception_ptr>();
    Scheduler::Current()->RunOnWorker(
        [work = std::move(work), result, error] {
            try {
                result->emplace(work());
            } catch (...) {
                *error = std::current_exception();
            }
        },
        [source, result, error]() mutable {
            if (*error) source.TrySetException(*error);
            else source.TrySetResult(std::move(**result));
        });
    co_return co_await source.GetTask();
}

Task<void> RunOnWorkerThread(std::function<void()> work);

} // namespace Engine
