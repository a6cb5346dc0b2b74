#pragma once
// Runs one store request on a worker thread and completes on the main thread. An exception
// thrown by the request becomes a Failed result, so callers never see one.
#include <exception>
#include <functional>

#include "engine/cloud/StoreResults.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

template <class R>
Task<R> RunStoreRequest(std::function<R()> request) {
    R result;
    try {
        result = co_await RunOnWorkerThread<R>(std::move(request));
    } catch (const std::exception& e) {
        result = R{};
        result.status = StoreStatus::Failed;
        result.error = e.what();
    }
    co_return result;
}

} // namespace Engine
