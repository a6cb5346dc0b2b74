#include "engine/tasks/Task.h"

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {

namespace detail {

namespace {
thread_local int teardownDepth = 0;
}

bool InTeardown() { return teardownDepth > 0; }

TeardownScope::TeardownScope() { ++teardownDepth; }
TeardownScope::~TeardownScope() { --teardownDepth; }

PromiseBase::~PromiseBase() {
    if (registeredRoot)
        if (auto* s = Scheduler::Current()) s->UnregisterRoot(this);
}

PromiseBase& PromiseBase::Root() {
    PromiseBase* p = this;
    while (p->parent != nullptr) p = p->parent;
    return *p;
}

void PromiseBase::ReportUnobserved() noexcept {
    if (!exception || exceptionObserved) return;
    exceptionObserved = true;
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        // Cancellation ends a task quietly.
    } catch (const std::exception& e) {
        std::string where = owner ? " of '" + ownerName + "'" : std::string();
        Log::Error("Unhandled exception in task" + where + ": " + e.what());
    } catch (...) {
        std::string where = owner ? " of '" + ownerName + "'" : std::string();
        Log::Error("Unhandled exception in task" + where + ": unknown exception");
    }
}

void DetachFrame(PromiseBase& promise) {
    promise.detached = true;
    if (auto* s = Scheduler::Current()) s->RegisterRoot(&promise);
}

} // namespace detail

Task<void> CompletedTask() { co_return; }

} // namespace Engine
