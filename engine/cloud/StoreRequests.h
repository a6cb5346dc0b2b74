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
    // Caught on the worker: the coroutine itself holds no try block around its await.
    return RunOnWorkerThread<R>([request = std::move(request)]() -> R {
        try {
            return request();
        } catch (const std::exception& e) {
            R failed{};
            failed.status = StoreStatus::Failed;
            failed.error = e.what();
            return failed;
        }
    });
}

} // namespace Engine
