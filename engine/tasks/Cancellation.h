#pragma once
// Cooperative cancellation: a source cancels, its tokens tell. Awaiting anything with a cancelled
// token throws OperationCanceledException, which ends a task quietly.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancellationState {
    bool cancelled = false;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    int nextId = 1;
};
} // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }
    bool IsCancellationRequested() const { return state && state->cancelled; }
    bool CanBeCanceled() const { return state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs `callback` when the source is cancelled (at once if it already is). Returns an id for Unregister.
    int Register(std::function<void()> callback) const;
    void Unregister(int id) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state(std::make_shared<detail::CancellationState>()) {}
    // A source cancelled when any of the given tokens is.
    static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const { return state->cancelled; }
    // Idempotent; registered callbacks run once, in registration order.
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> state;
};

} // namespace Engine
