#pragma once
// Caches of plain objects for reuse, one list per type, kept by the running Application (so
// they go with it). Main thread only. Objects come back as they were put in.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineContext.h"

namespace Tovane::BaseServices::PoolServices {

template <class T>
class ClassPool {
public:
    // The last entry put in, or null when empty.
    static std::unique_ptr<T> Spawn() {
        if (cache().empty()) return nullptr;
        auto item = std::move(cache().back());
        cache().pop_back();
        return item;
    }
    static std::unique_ptr<T> Spawn(const std::function<void(T&)>& onSpawn) {
        auto item = Spawn();
        if (item && onSpawn) onSpawn(*item);
        return item;
    }
    // The first entry that `match` accepts.
    static std::unique_ptr<T> Spawn(const std::function<bool(const T&)>& match) {
        auto& list = cache();
        auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<T>& e) { return match(*e); });
        if (it == list.end()) return nullptr;
        auto item = std::move(*it);
        list.erase(it);
        return item;
    }
    static std::unique_ptr<T> Spawn(const std::function<bool(const T&)>& match, const std::function<void(T&)>& onSpawn) {
        auto item = Spawn(match);
        if (item && onSpawn) onSpawn(*item);
        return item;
    }
    static void Despawn(std::unique_ptr<T> instance) {
        if (instance) cache().push_back(std::move(instance));
    }
    static void Despawn(std::unique_ptr<T> instance, const std::function<void(T&)>& onDespawn) {
        if (!instance) return;
        if (onDespawn) onDespawn(*instance);
        cache().push_back(std::move(instance));
    }
    static void Clear() { cache().clear(); }
    static std::size_t Count() { return cache().size(); }

private:
    struct Cache {
        std::vector<std::unique_ptr<T>> list;
    };
    static std::vector<std::unique_ptr<T>>& cache() { return Engine::EngineContext::Current().Get<Cache>().list; }
};

} // namespace Tovane::BaseServices::PoolServices
