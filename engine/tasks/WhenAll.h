#pragma once
// Awaits several running tasks; rethrows the first failure only after all have ended.
#include <exception>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

template <class... Tasks>
    requires(sizeof...(Tasks) > 1)
Task<void> WhenAll(Tasks&&... tasks) {
    std::vector<Task<void>> list;
    (list.push_back(std::forward<Tasks>(tasks)), ...);
    return WhenAll(std::move(list));
}

} // namespace Engine
