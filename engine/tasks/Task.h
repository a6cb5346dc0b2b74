#pragma once
// Task<T>: an eagerly started coroutine, like an asynchronous method. Its first segment runs in
// the caller; later segments resume on the main thread at the frame's task stage. A task that
// nobody awaits runs on by itself; its exception (other than cancellation) is logged.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"

namespace Engine {

namespace detail {

// State shared by every task's promise, whatever its result type.
struct PromiseBase {
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;
    PromiseBase* parent = nullptr; // the task awaiting this one, for owner checks
    std::exception_ptr exception;
    bool exceptionObserved = false;
    bool detached = false;     // no Task object is left; the frame frees itself at its end
    bool registeredRoot = false;
    std::shared_ptr<ObjectLife> owner; // set by Forget(owner)
    std::string ownerName;

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    void unhandled_exception() noexcept { exception = std::current_exception(); }
    // Logs an exception nobody will see, unless it is a cancellation.
    void ReportUnobserved() noexcept;
    // The outermost task of the await chain this one belongs to.
    PromiseBase& Root();
    bool OwnerLost() const { return owner && owner->object == nullptr; }
};

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.detached) {
            p.ReportUnobserved();
            h.destroy();
        }
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

// True while a chain of frames is being torn down (owner destroyed, application closing):
// tasks dropped then are destroyed with their parent instead of running on detached.
bool InTeardown();
struct TeardownScope {
    TeardownScope();
    ~TeardownScope();
    TeardownScope(const TeardownScope&) = delete;
    TeardownScope& operator=(const TeardownScope&) = delete;
};

// Called when a Task object lets go of an unfinished frame.
void DetachFrame(PromiseBase& promise);

template <class T>
struct TaskPromise : PromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    T TakeResult() {
        exceptionObserved = true;
        if (exception) std::rethrow_exception(exception);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : PromiseBase {
    void return_void() {}
    void TakeResult() {
        exceptionObserved = true;
        if (exception) std::rethrow_exception(exception);
    }
};

} // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() {
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            this->self = h;
            return Task(h);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsCompleted() const { return !handle || handle.done(); }
    bool IsFaulted() const { return handle && handle.done() && handle.promise().exception; }
    bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(handle.promise().exception);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
        }
        return false;
    }
    // The result of a completed task; rethrows its exception.
    T Result() { return handle.promise().TakeResult(); }

    // Lets the task run on by itself; an exception it ends with is logged.
    void Forget() {
        if (!handle) return;
        auto h = std::exchange(handle, nullptr);
        if (h.done()) {
            h.promise().ReportUnobserved();
            h.destroy();
        } else {
            detail::DetachFrame(h.promise());
        }
    }
    // As Forget(), bound to `owner`: once the owner is destroyed the task is torn down
    // instead of resuming on a dead object.
    void Forget(const Object& owner) {
        if (!handle) return;
        handle.promise().owner = owner.Life();
        handle.promise().ownerName = owner.name;
        Forget();
    }

    struct Awaiter {
        Task* task;
        bool suspended = false;
        bool resumed = false;
        bool await_ready() const noexcept { return task->IsCompleted(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            auto& promise = task->handle.promise();
            promise.continuation = awaiting;
            if constexpr (std::is_base_of_v<detail::PromiseBase, P>) promise.parent = &awaiting.promise();
            suspended = true;
        }
        T await_resume() {
            resumed = true;
            if (!task->handle) throw OperationCanceledException();
            return task->handle.promise().TakeResult();
        }
        Awaiter(Task* t) : task(t) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            // The awaiting frame is being destroyed while this task still runs: tear it down too.
            if (suspended && !resumed && task->handle && !task->handle.done()) {
                task->handle.destroy();
                task->handle = nullptr;
            }
        }
    };
    Awaiter operator co_await() & { return Awaiter(this); }
    Awaiter operator co_await() && { return Awaiter(this); }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : handle(h) {}
    void Release() {
        if (!handle) return;
        auto h = std::exchange(handle, nullptr);
        if (h.done()) {
            h.promise().ReportUnobserved();
            h.destroy();
        } else if (detail::InTeardown()) {
            h.destroy();
        } else {
            detail::DetachFrame(h.promise());
        }
    }
    std::coroutine_handle<promise_type> handle;
};

// A task that has already completed.
Task<void> CompletedTask();

template <class T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return value;
}

} // namespace Engine
